/*
 * Draws the kit's styled parts through the control's current QStyle: group-box frames, the group
 * caption colour, the parent's background under a control, and window borders. frameOption builds
 * the frame option that both group-box functions share from the control's own state. titleRoomOf
 * paints a throwaway frame into a transparent image to measure how far down the style starts its
 * frame. DrawThemedGroupFrame then raises the rect's top by that amount, so the visible top line
 * lands where the caller asked. WindowBorderWidth and DrawWindowBorder make the same three-way
 * choice of border kind.
 */
#include "KitThemeDrawing.h"

#include "KitSystemColors.h"

#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>

namespace {

QStyleOptionFrame frameOption(const QWidget& control, const QRect& rect, bool enabled)
{
    QStyleOptionFrame option;
    option.initFrom(&control);
    option.rect = rect;
    option.lineWidth = 1;
    option.midLineWidth = 0;
    if (enabled) {
        option.state |= QStyle::State_Enabled;
    } else {
        // Clearing the flag alone is not enough: the palette is also switched to its Disabled
        // group, so the style picks disabled colours.
        option.state &= ~QStyle::State_Enabled;
        option.palette.setCurrentColorGroup(QPalette::Disabled);
    }
    return option;
}

// Some styles draw a group box's frame below the room they keep for its
// title. How far: the first painted row of the frame drawn into a probe.
int titleRoomOf(const QStyle& style, QStyleOptionFrame option, const QWidget& control)
{
    constexpr int probeWidth = 24;
    constexpr int probeHeight = 160;
    option.rect = QRect(0, 0, probeWidth, probeHeight);
    // A premultiplied ARGB32 image lets each scan line be read as QRgb values, and the transparent
    // fill means any non-zero alpha was painted by the style.
    QImage probe(probeWidth, probeHeight, QImage::Format_ARGB32_Premultiplied);
    probe.fill(Qt::transparent);
    {
        QPainter painter(&probe);
        style.drawPrimitive(QStyle::PE_FrameGroupBox, &option, &painter, &control);
    }
    // Example: if the first opaque pixel is in row 8, the result is 8. A frame drawn lower than
    // 160 rows, or not drawn at all, gives 0.
    for (int y = 0; y < probeHeight; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(probe.constScanLine(y));
        for (int x = 0; x < probeWidth; ++x) {
            if (qAlpha(row[x]) != 0)
                return y;
        }
    }
    return 0;
}

} // namespace

void DrawThemedGroupFrame(QPainter& painter, const QWidget& control, const QRect& rect, bool enabled)
{
    const QStyle* style = control.style();
    QStyleOptionFrame option = frameOption(control, rect, enabled);
    // The option is passed by value, so the probe's rect does not change it. Subtracting the
    // measured room moves the frame up, and the style's offset brings its line back onto
    // rect.top().
    option.rect.setTop(rect.top() - titleRoomOf(*style, option, control));
    style->drawPrimitive(QStyle::PE_FrameGroupBox, &option, &painter, &control);
}

TColor ThemedGroupTextColor(const QWidget& control, bool enabled)
{
    const QStyleOptionFrame option = frameOption(control, control.rect(), enabled);
    // The style hint comes back as an int and is read as a QRgb; RGBOf keeps only its red, green
    // and blue.
    const auto rgb = QRgb(control.style()->styleHint(QStyle::SH_GroupBox_TextLabelColor, &option, &control));
    return RGBOf(rgb);
}

bool DrawParentBackground(const QWidget& control, QPainter& painter, const QRect& area)
{
    QWidget* parent = control.parentWidget();
    // An empty area paints nothing but still returns true when a parent exists.
    if (!parent || area.isEmpty())
        return parent != nullptr;
    const qreal ratio = control.devicePixelRatioF();
    // The pixmap is sized in device pixels and tagged with the ratio, so it draws at the area's
    // logical size and stays sharp on high-DPI screens.
    QPixmap picture(area.size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    // The area is moved from control coordinates into the parent's by the control's position.
    // DrawWindowBackground without DrawChildren paints only the parent, not this control or its
    // siblings.
    parent->render(&picture, QPoint(), QRegion(area.translated(control.pos())), QWidget::DrawWindowBackground);
    painter.drawPixmap(area.topLeft(), picture);
    return true;
}

int WindowBorderWidth(const QWidget& control, TKitWindowBorder border)
{
    switch (border) {
    case TKitWindowBorder::wbNone:
        return 0;
    case TKitWindowBorder::wbSingle:
        return 1;
    case TKitWindowBorder::wbClientEdge:
        return control.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &control);
    }
    // A value outside the three kinds gives no border.
    return 0;
}

void DrawWindowBorder(QPainter& painter, const QWidget& control, const QRect& rect, TKitWindowBorder border)
{
    const int width = WindowBorderWidth(control, border);
    if (width <= 0)
        return;
    if (border == TKitWindowBorder::wbSingle) {
        const QColor frame = ToQColor(clWindowFrame);
        painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), width), frame);
        // rect.bottom() is top + height - 1, so this starts the last width rows. Example: for a
        // 10-pixel-high rect at y 0 with width 1, it fills row 9.
        painter.fillRect(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width), frame);
        painter.fillRect(QRect(rect.left(), rect.top(), width, rect.height()), frame);
        painter.fillRect(QRect(rect.right() - width + 1, rect.top(), width, rect.height()), frame);
        return;
    }
    QStyleOptionFrame option;
    option.initFrom(&control);
    option.rect = rect;
    option.lineWidth = width;
    option.midLineWidth = 0;
    option.frameShape = QFrame::StyledPanel;
    // The client edge is the style's sunken panel, drawn with the style's own frame width.
    option.state |= QStyle::State_Sunken;
    control.style()->drawPrimitive(QStyle::PE_Frame, &option, &painter, &control);
}
