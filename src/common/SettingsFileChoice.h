#pragma once

#include "platform/Dialogs.h"

#include <QString>

// How both main windows' Open, Save and Save as choose the settings file.
namespace settingsfile {

// Names of 7 characters or fewer are taken for no file at all.
bool isFileName(const QString& name);

// Open's dialog and checks: `fileName` becomes the chosen file. True when it
// is one with the request's default extension; otherwise the message says
// why, and `fileName` is empty.
bool ChooseFileToOpen(const dialogs::FileDialogRequest& request, QString& fileName, const QString& noFileText,
                      const QString& wrongFileText);

// Save as's dialog: a file that exists is replaced only after Yes to the
// overwrite question; No clears `fileName` and asks for a name again. True
// with `fileName` chosen; false when the dialog was cancelled.
bool ChooseFileToSave(const dialogs::FileDialogRequest& request, QString& fileName, const QString& overwriteQuestion,
                      const QString& overwriteCaption);

} // namespace settingsfile
