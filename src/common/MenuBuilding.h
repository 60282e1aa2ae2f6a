#pragma once

#include <QList>

class QAction;
class QMenu;
class QMenuBar;

// The main windows' menus, built with the object names tests and the
// language loaders find them by.
namespace menus {

// A top-level menu; its menu action carries the name too.
QMenu* addMenu(QMenuBar* bar, const char* name, const char* stored = "");

QAction* addItem(QMenu* menu, const char* name, const char* stored = "");

// A disabled top-level item of blanks that spaces the menus out.
void addSpacer(QMenuBar* bar, const char* name, const char* blanks);

// The language menu's eleven items, the first named `firstName`, the others
// "a11" to "a91" and "a01"; each reads "None", and only the first is shown
// until the language files are offered.
QList<QAction*> addLanguageItems(QMenu* menu, const char* firstName);

} // namespace menus
