#pragma once

#include <QEvent>

// The kit's own notifications to its controls, sent as events of these types
// (registered once per process). Qt's widgets ignore them.

// The visual style changed: the control refreshes its theme-dependent state.
QEvent::Type KitThemeChangedEvent();

// The kit asks a control and its children to redraw in the current style.
QEvent::Type ThemeRefreshMessage();
