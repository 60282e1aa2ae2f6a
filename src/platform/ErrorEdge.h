#pragma once

#include <QString>

#include <exception>
#include <functional>

// An error that carries the text the user is shown, as the run-time's
// exceptions did ("File not found", "'1,,2' is not a valid floating point value").
class AppError : public std::exception
{
public:
    explicit AppError(QString text);
    const QString& text() const { return text_; }
    const char* what() const noexcept override { return what_.constData(); }

private:
    QString text_;
    QByteArray what_;
};

// Exceptions never cross the Qt event loop: every menu command, timer tick and
// event handler that can fail runs through here, and an error ends the command
// with a message box showing its text, as the program-wide handler did.
void guarded(const std::function<void()>& command);
