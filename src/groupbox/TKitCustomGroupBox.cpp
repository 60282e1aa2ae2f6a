/*
 * Draws a framed container whose caption sits on the frame line, measured and drawn through
 * fxCaption_, a copy of the 3D caption style turned to the angle of the caption's side. Changes to
 * captionFont_ and captionFont3D_ arrive through Changed, which remeasures the caption band; a new
 * band thickness makes Realign shrink the child area through AlignArea. Paint draws the
 * background, then the frame around the band-less area, then erases the frame under the caption
 * and draws the text. The caption font follows the box's font until the caption font itself
 * changes.
 */
#include "TKitCustomGroupBox.h"

#include "Kit3DText.h"
#include "KitFrames.h"
#include "KitRectSteps.h"
#include "KitStrings.h"
#include "KitSystemColors.h"
#include "KitThemeDrawing.h"
#include "TKitCanvas.h"

#include <QEvent>

#include <algorithm>

TKitCustomGroupBox::TKitCustomGroupBox(QWidget* parent)
    : TKitCustomParentPanel(parent)
{
    // The font is set before the change signal is connected, so this first assignment does not
    // reach Changed and clear captionParentFont_.
    captionFont_.SetFont(font());
    connect(&captionFont3D_, &TKitObject::OnChange, this, [this](TKitObject* sender) { Changed(sender); });
    Bevel().WindowBorder = false;
    connect(&captionFont_, &TKitObject::OnChange, this, [this](TKitObject* sender) { Changed(sender); });
    Bevel().SetMode(TKitBevelMode::bmWindows);
    MeasureCaption();
    resize(185, 105);
}

void TKitCustomGroupBox::SetAlignment(TKitGroupCaptionAlign value)
{
    if (value == alignment_)
        return;
    alignment_ = value;
    // Passing the 3D style as sender makes Changed copy it into fxCaption_ and remeasure, which
    // sets the turn for the new side.
    Changed(&captionFont3D_);
    Realign();
}

void TKitCustomGroupBox::SetCaptionOffset(int value)
{
    if (value == captionOffset_)
        return;
    captionOffset_ = value;
    // nullptr skips both caption branches of Changed and goes straight to the base rebuild and
    // repaint.
    Changed(nullptr);
}

void TKitCustomGroupBox::SetShowAccelChar(bool value)
{
    if (value == showAccelChar_)
        return;
    showAccelChar_ = value;
    Changed(nullptr);
}

void TKitCustomGroupBox::SetCaptionFont(const TKitFont& value)
{
    captionFont_.Assign(value);
}

void TKitCustomGroupBox::SetCaptionParentFont(bool value)
{
    if (value == captionParentFont_)
        return;
    captionParentFont_ = value;
    if (parentWidget())
        FollowParentFont();
}

void TKitCustomGroupBox::SetCaptionFont3D(const TKit3DCaption& value)
{
    captionFont3D_.Assign(value);
}

void TKitCustomGroupBox::SetCtlXPCaptionColor(bool value)
{
    if (value == ctlXPCaptionColor_)
        return;
    ctlXPCaptionColor_ = value;
    update();
}

QSize TKitCustomGroupBox::minimumSizeHint() const
{
    // The layout's needs, not the group box's own title room.
    const QSize hint = QWidget::minimumSizeHint();
    // With an empty or blank caption the layout's hint stands alone, matching Paint, which then
    // draws the frame over the whole client area.
    const QString text = caption();
    if (TrimText(text).isEmpty())
        return hint;
    TKitFxCaption probe;
    // A copy, so measuring cannot touch the style Paint uses.
    probe.Assign(fxCaption_);
    // The caption's room is that of its text in bold, so that a caption that
    // turns bold or plain moves no control.
    QFont bold = captionFont_.Font();
    bold.setBold(true);
    TRect measured;
    Measure3DText(text, &probe, measured, 0, 0, showAccelChar_, false, bold);
    const TKitCaptionSide side = CaptionSide(alignment_);
    const bool horizontal = side == TKitCaptionSide::csTop || side == TKitCaptionSide::csBottom;
    // Top and bottom captions need room across the width, left and right (turned) captions need it
    // down the height; the sum is capped so the QSize stays within Qt's limit.
    const int length = std::min(
        CaptionSideLength(alignment_, captionOffset_, horizontal ? RectWidth(measured) : RectHeight(measured)),
        QWIDGETSIZE_MAX);
    return hint.expandedTo(horizontal ? QSize(length, 0) : QSize(0, length));
}

bool TKitCustomGroupBox::SupportsXP() const
{
    return true;
}

TKitWindowBorder TKitCustomGroupBox::WindowBorder() const
{
    // In bmWindows mode the frame is drawn in Paint, so the platform border is turned off.
    if (Bevel().Mode() == TKitBevelMode::bmWindows)
        return TKitWindowBorder::wbNone;
    return TKitCustomParentPanel::WindowBorder();
}

TRect TKitCustomGroupBox::AlignArea(const TRect& client) const
{
    // The caption band is cut off the client area before the base class takes its own share.
    return TKitCustomParentPanel::AlignArea(WithoutCaptionBand(alignment_, captionHeight_, client));
}

void TKitCustomGroupBox::Changed(QObject* sender)
{
    // A 3D style change returns without the base Changed, so the back bitmap is not rebuilt for
    // it; only the caption is copied, remeasured and repainted.
    if (sender == &captionFont3D_) {
        fxCaption_.Assign(captionFont3D_);
        MeasureCaption();
        update();
        return;
    }
    if (sender == &captionFont_) {
        // Any change to the caption font ends following the box's font.
        captionParentFont_ = false;
        MeasureCaption();
    }
    TKitCustomParentPanel::Changed(sender);
}

void TKitCustomGroupBox::changeEvent(QEvent* event)
{
    TKitCustomParentPanel::changeEvent(event);
    // A font the box inherits changed: its parent's. A font set on the box
    // itself leaves the caption alone.
    if (event->type() == QEvent::FontChange && !testAttribute(Qt::WA_SetFont))
        FollowParentFont();
}

void TKitCustomGroupBox::MeasureCaption()
{
    // The angle is set on each measure because it depends on alignment_, which may have changed
    // since the last call.
    fxCaption_.SetAngle(std::int16_t(CaptionAngle(alignment_)));
    // Only an outline font turns.
    if (fxCaption_.Angle() != 0 && !IsTrueTypeFont(captionFont_.Font()))
        captionFont_.SetName(QStringLiteral("Arial"));
    const int height = CaptionTextHeight(&fxCaption_, captionFont_.Font());
    // An unchanged thickness needs no relayout of the children.
    if (height == captionHeight_)
        return;
    captionHeight_ = height;
    Realign();
}

void TKitCustomGroupBox::FollowParentFont()
{
    if (!captionParentFont_)
        return;
    // If this font change reaches Changed it clears captionParentFont_; the next line sets it back
    // so the caption keeps following.
    captionFont_.SetFont(font());
    captionParentFont_ = true;
}

void TKitCustomGroupBox::Paint(TKitCanvas& canvas)
{
    PaintBackground(canvas);
    const QString text = caption();
    if (TrimText(text).isEmpty()) {
        DrawFrame(canvas, ClientRect());
        return;
    }
    // The layout splits the box into the frame rectangle and the area the caption is placed in.
    const TKitGroupFrameLayout layout = GroupFrameLayout(alignment_, captionOffset_, captionHeight_, width(), height());
    DrawFrame(canvas, layout.FrameRect);
    const bool themed = ThemedDrawing();
    const TKitAlignment placement = CaptionPlacement(alignment_);
    // No right-to-left flag: the text layout orders such text itself.
    const TRect captionRect = PlaceCaptionRect(placement, text, &fxCaption_, 0, showAccelChar_, false,
                                               captionFont_.Font(), layout.CaptionArea);
    // The frame line under the caption is painted over before the text goes on it.
    EraseCaption(canvas, CaptionEraseRect(alignment_, captionRect), themed);
    canvas.Brush.Color = StateColor();
    canvas.Font = captionFont_.Font();
    canvas.FontColor = themed && ctlXPCaptionColor_ ? ThemedGroupTextColor(*this, isEnabled()) : captionFont_.Color();
    // A disabled caption is text of the box's window, which may give it a
    // colour that reads on its background.
    canvas.GrayTextColor = RGBOf(palette().color(QPalette::Disabled, QPalette::WindowText).rgb());
    Draw3DText(canvas, text, &fxCaption_, nullptr, isEnabled() ? DrawStateEnabled : 0,
               CaptionTextFlags(placement, showAccelChar_), captionRect);
}

void TKitCustomGroupBox::DrawFrame(TKitCanvas& canvas, const TRect& rect)
{
    TKitBevel& bevel = Bevel();
    // Cleared on every draw, keeping the bevel from drawing a platform border of its own.
    bevel.WindowBorder = false;
    if (bevel.Mode() != TKitBevelMode::bmWindows) {
        bevel.Draw(canvas, rect, true);
    } else if (ThemedDrawing()) {
        DrawThemedGroupFrame(canvas.Painter(), *this, ToQRect(rect), isEnabled());
    } else {
        TRect frame = rect;
        // A copy, as the standard frame routine takes the rectangle by non-const reference.
        DrawStandardFrame(canvas, frame, TKitBorderStyle::lsEtched, 0);
    }
}

void TKitCustomGroupBox::EraseCaption(TKitCanvas& canvas, const TRect& rect, bool themed)
{
    // The erase tries the back bitmap first, then the themed parent background, and fills with the
    // state colour only when both give nothing.
    if (PaintsFromBackBitmap() && CopyBackground(canvas, rect, QPoint()))
        return;
    if (themed && UseThemedParentBackground() && DrawParentBackground(*this, canvas.Painter(), ToQRect(rect)))
        return;
    canvas.FillSolid(rect, StateColor());
}
