#pragma once

#include "KitColor.h"

#include <QRect>

class QPainter;
class QWidget;

// The visual style's parts the kit's controls draw through the current
// QStyle.

// The style's group-box frame with its top line on Rect's top edge, in the
// enabled or disabled state.
void DrawThemedGroupFrame(QPainter& painter, const QWidget& control, const QRect& rect, bool enabled);

// The colour the style writes a group box's caption in.
TColor ThemedGroupTextColor(const QWidget& control, bool enabled);

// What Control's parent paints itself (its background and its own painting,
// not its other children) under Area of Control. False when Control has no
// parent.
bool DrawParentBackground(const QWidget& control, QPainter& painter, const QRect& area);
