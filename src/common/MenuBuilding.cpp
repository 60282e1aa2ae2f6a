/*
 * Helpers that build the main windows' menus, giving each menu and action an object name from a
 * Latin-1 string and a caption from a UTF-8 string. addItem is the one place an item is made, and
 * addLanguageItems builds on it for the language menu. Spacers are disabled actions on the bar
 * itself.
 */
#include "MenuBuilding.h"

#include <QAction>
#include <QMenuBar>

namespace menus {

QMenu* addMenu(QMenuBar* bar, const char* name, const char* stored)
{
    QMenu* menu = bar->addMenu(QString::fromUtf8(stored));
    menu->setObjectName(QString::fromLatin1(name));
    // The bar finds a top-level menu by its action, so the action needs the name as well as the
    // menu.
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

QAction* addItem(QMenu* menu, const char* name, const char* stored)
{
    QAction* action = menu->addAction(QString::fromUtf8(stored));
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

void addSpacer(QMenuBar* bar, const char* name, const char* blanks)
{
    QAction* spacer = bar->addAction(QString::fromLatin1(blanks));
    spacer->setObjectName(QString::fromLatin1(name));
    // Disabled, so clicking the blanks does nothing.
    spacer->setEnabled(false);
}

QList<QAction*> addLanguageItems(QMenu* menu, const char* firstName)
{
    QList<QAction*> items;
    for (const char* name : {firstName, "a11", "a21", "a31", "a41", "a51", "a61", "a71", "a81", "a91", "a01"}) {
        QAction* item = addItem(menu, name, "None");
        // Only the first of the eleven items starts visible, because the list is still empty when
        // it is added.
        item->setVisible(items.isEmpty()); // the first item is always there
        items.append(item);
    }
    return items;
}

} // namespace menus
