#pragma once

#include "KitColor.h"

#include <QRect>

#include <cstdint>

class QPainter;
class QWidget;

// The border a control can take from the platform around its client area:
// none, a plain line in the window-frame colour, or the sunken client edge.
enum class TKitWindowBorder : std::uint8_t { wbNone, wbSingle, wbClientEdge };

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

// Pixels Border takes on each side of Control: the style's frame width for
// the client edge, 1 for the plain line.
int WindowBorderWidth(const QWidget& control, TKitWindowBorder border);

// Border along the edges of Rect: the client edge as the style's sunken
// frame, the plain line in the window-frame colour (no style draws one).
void DrawWindowBorder(QPainter& painter, const QWidget& control, const QRect& rect, TKitWindowBorder border);
