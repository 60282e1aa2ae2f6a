/*
 * Runs the settings file dialogs and checks what comes back. Open accepts a name longer than seven
 * characters with the request's default extension. Save as asks again until the user cancels,
 * picks a new name, or agrees to overwrite. The chosen name comes back through the fileName
 * reference.
 */
#include "SettingsFileChoice.h"

#include "platform/WorkFolder.h"

#include <QFileInfo>

namespace settingsfile {

bool isFileName(const QString& name)
{
    return name.size() > 7;
}

bool ChooseFileToOpen(const dialogs::FileDialogRequest& request, QString& fileName, const QString& noFileText,
                      const QString& wrongFileText)
{
    // A cancelled dialog gives an empty name, which fails the length check and shows the no-file
    // message.
    fileName = dialogs::RunFileDialog(request).value_or(QString());
    if (!isFileName(fileName)) {
        fileName.clear();
        dialogs::ShowMessage(noFileText);
        return false;
    }
    // This is an exact comparison, so defaultExtension must be in the form upperExtension returns.
    if (workfolder::upperExtension(fileName) != request.defaultExtension) {
        dialogs::ShowMessage(wrongFileText);
        fileName.clear();
        return false;
    }
    return true;
}

bool ChooseFileToSave(const dialogs::FileDialogRequest& request, QString& fileName, const QString& overwriteQuestion,
                      const QString& overwriteCaption)
{
    for (;;) {
        const std::optional<QString> chosen = dialogs::RunFileDialog(request);
        if (!chosen)
            return false;
        fileName = *chosen;
        // A name that does not exist yet is accepted without asking.
        if (!QFileInfo::exists(fileName))
            return true;
        if (dialogs::AskYesNo(overwriteQuestion, overwriteCaption, false))
            return true;
        // No clears the name and opens the dialog again.
        fileName.clear();
    }
}

} // namespace settingsfile
