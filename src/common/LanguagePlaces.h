#pragma once

#include <QString>

class QObject;

// Where the language loaders of both programs put a text: a control's
// caption, its hint, or a picture named by the language file.
namespace language {

// The caption of a menu, menu item, button, label, field, group box or tab
// page, or a window's title; shown as plain text, never as markup.
void setCaption(QObject* target, const QString& text);

// A control's pop-up hint, shown as plain text.
void setHint(QObject* target, const QString& text);

// Loads the picture file `name` of the working folder into a picture
// control when anything of that name is there; raises the picture loader's
// error when it can't be loaded (also when it is a folder, a pipe or a
// device), and the control keeps its picture.
void loadPictureFile(QObject* target, const QString& workDir, const QString& name);

} // namespace language
