#pragma once

#include <initializer_list>

class QWidget;

// Controls that take turns in one place of a window (a picture shown in place
// of lines, a panel in place of links): each keeps its room in the layout
// while hidden, so that showing one and hiding another moves no control.
void keepPlaceWhenHidden(std::initializer_list<QWidget*> controls);
