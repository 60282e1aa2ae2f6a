/*
 * Keeps an error's display text with a UTF-8 copy for what(), and turns whatever a command throws
 * into a message box.
 */
#include "ErrorEdge.h"

#include "Dialogs.h"

AppError::AppError(QString text)
    : text_(std::move(text))
    , what_(text_.toUtf8())
{
}

void guarded(const std::function<void()>& command)
{
    try {
        command();
    } catch (const AppError& e) {
        dialogs::ShowMessage(e.text());
    } catch (const std::exception& e) {
        dialogs::ShowMessage(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        dialogs::ShowMessage(QStringLiteral("Unknown error"));
    }
}
