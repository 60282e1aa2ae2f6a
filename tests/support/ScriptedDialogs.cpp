/*
 * Installs itself as the dialogs provider and sends shell requests into shellRequests when
 * constructed, and removes both when destroyed. Each question, file or print call takes the front
 * of its own queue, first in first out. When that queue is empty, the call notes the dialog in
 * unexpected and answers No or Cancel. The question's default is never read; only the queue
 * decides.
 */
#include "support/ScriptedDialogs.h"

ScriptedDialogs::ScriptedDialogs()
{
    dialogs::setProvider(this);
    shell::setHandler([this](const shell::Request& r) { shellRequests.append(r); });
}

ScriptedDialogs::~ScriptedDialogs()
{
    dialogs::setProvider(nullptr);
    shell::setHandler({});
}

void ScriptedDialogs::message(const QString& text)
{
    messages.append(text);
    if (whileMessageShown)
        whileMessageShown(text);
}

bool ScriptedDialogs::question(const QString& text, const QString& title, bool)
{
    questions.append(title + u'|' + text);
    if (questionAnswers_.empty()) {
        unexpected.append(QStringLiteral("question: ") + text);
        return false;
    }
    const bool yes = questionAnswers_.front();
    questionAnswers_.pop_front();
    return yes;
}

std::optional<QString> ScriptedDialogs::file(const dialogs::FileDialogRequest& request)
{
    fileRequests.append(request);
    if (fileAnswers_.empty()) {
        unexpected.append(QStringLiteral("file dialog: ") + request.title);
        return std::nullopt;
    }
    const FileAnswer answer = fileAnswers_.front();
    fileAnswers_.pop_front();
    // A queued Cancel (answerFile with no value) still uses up its entry and yields no path.
    if (!answer.chosen)
        return std::nullopt;
    return answer.path;
}

bool ScriptedDialogs::print(QPrinter&)
{
    if (printAnswers_.empty()) {
        unexpected.append(QStringLiteral("print dialog"));
        return false;
    }
    const bool accept = printAnswers_.front();
    printAnswers_.pop_front();
    return accept;
}
