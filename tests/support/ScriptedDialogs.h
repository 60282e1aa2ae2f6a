#pragma once

#include "platform/Dialogs.h"
#include "platform/Shell.h"

#include <QList>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

// Answers the programs' message boxes and dialogs in tests and records what
// they showed. A question or dialog with no answer queued is recorded as
// unexpected and answered No / Cancel.
class ScriptedDialogs final : public dialogs::Provider
{
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    void answerQuestion(bool yes) { questionAnswers_.push_back(yes); }
    void answerFile(const std::optional<QString>& file) { fileAnswers_.push_back({file.has_value(), file.value_or(QString())}); }
    void answerPrint(bool accept) { printAnswers_.push_back(accept); }

    QStringList messages;
    QStringList questions; // "title|text"
    QList<dialogs::FileDialogRequest> fileRequests;
    QStringList unexpected;
    QList<shell::Request> shellRequests;
    // Runs while a message is up, as the event loop of a real box would run
    // whatever falls due meanwhile.
    std::function<void(const QString&)> whileMessageShown;

    void message(const QString& text) override;
    bool question(const QString& text, const QString& title, bool defaultYes) override;
    std::optional<QString> file(const dialogs::FileDialogRequest& request) override;
    bool print(QPrinter& printer) override;

private:
    std::deque<bool> questionAnswers_;
    struct FileAnswer
    {
        bool chosen;
        QString path;
    };
    std::deque<FileAnswer> fileAnswers_;
    std::deque<bool> printAnswers_;
};
