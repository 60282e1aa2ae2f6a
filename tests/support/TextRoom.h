#pragma once

#include <QString>
#include <QStringList>

class QTabWidget;
class QWidget;

// Finds the texts of a shown window that have no room: a label, radio button,
// check box, button, group caption, tab or status-bar panel whose text in its
// own font is wider than the control, a control that runs under a visible
// sibling, or one that sticks out of its parent. Each finding names the
// control and its text.
QStringList textsWithoutRoom(QWidget* window);

// The same over a program's windows: the main window page by page, then
// every other window shown in turn. Each finding starts with its window.
QStringList textsWithoutRoomInWindows(QWidget* main, QTabWidget* pages, const QList<QWidget*>& windows);
