#pragma once

#include <QStringView>

// What both programs set on the application before their first window: the
// program's title, the desktop's language for Qt's own texts and the
// windows' face.
//
// The title names the program to the desktop as its window class and heads
// its plain message boxes. It is deliberately not Qt's application display
// name, which Qt appends to every window title: the windows' titles are their
// own captions and nothing else.
void setUpProgram(QStringView title);
