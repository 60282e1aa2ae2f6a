/*
 * Renders a control's background through a fixed chain of effects and can keep the result for
 * later paints. Every setter that changes a value reports through SubObjectChanged, which marks
 * the kept result stale before passing the call on. Apply then rebuilds the picture and, while
 * buffering, stores a fresh copy of it.
 */
#include "TKitBitmapEffectObject.h"

#include "KitBmp.h"
#include "KitRectSteps.h"
#include "TKitCanvas.h"

#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cstring>

TKitBitmapEffectObject::TKitBitmapEffectObject(QObject* parent)
    : TKitObject(parent)
{
    // Registers the owned alpha object as a sub-object of this one.
    AttachSubObject(&alphaBlend_);
}

void TKitBitmapEffectObject::SetAlphaBlend(const TKitAlphaObject& value)
{
    alphaBlend_.Assign(value);
}

void TKitBitmapEffectObject::setSwitch(bool& field, bool value)
{
    if (field == value)
        return;
    field = value;
    SubObjectChanged(this);
}

void TKitBitmapEffectObject::SetFlipVertical(bool value)
{
    setSwitch(flipVertical_, value);
}

void TKitBitmapEffectObject::SetFlipHorizontal(bool value)
{
    setSwitch(flipHorizontal_, value);
}

void TKitBitmapEffectObject::SetGrayScale(bool value)
{
    setSwitch(grayScale_, value);
}

void TKitBitmapEffectObject::SetInvert(bool value)
{
    setSwitch(invert_, value);
}

void TKitBitmapEffectObject::SetBuffered(bool value)
{
    if (value == Buffered())
        return;
    // Turning buffering on starts with an empty, invalid picture; turning it off discards the kept
    // one.
    bufferValid_ = false;
    if (value)
        buffer_.emplace();
    else
        buffer_.reset();
    SubObjectChanged(this);
}

void TKitBitmapEffectObject::SetBrightness(int value)
{
    // Clamped before narrowing to 16 bits, so 300 is stored as 255 and -400 as -255.
    const auto clamped = std::int16_t(std::clamp(value, -255, 255));
    if (clamped == brightness_)
        return;
    brightness_ = clamped;
    SubObjectChanged(this);
}

bool TKitBitmapEffectObject::HasEffects() const
{
    return flipVertical_ || flipHorizontal_ || grayScale_ || invert_ || alphaBlend_.IsActive() || brightness_ != 0;
}

void TKitBitmapEffectObject::Apply(const QImage& source, const TRect& sourceRect, const TRect& workRect, QImage& work)
{
    // A valid kept result is drawn at the origin as it is; Source and both rectangles are then
    // ignored.
    if (buffer_ && bufferValid_) {
        QPainter painter(&work);
        painter.drawImage(0, 0, *buffer_);
        return;
    }
    {
        const QRect from = DeviceRect(sourceRect);
        QPainter painter(&work);
        painter.drawImage(QPoint(0, 0), source, from);
    }
    const QPoint at(workRect.Left, workRect.Top);
    // Fixed order: mirror, flip, grey scale, invert, brightness, then the blend. Each works in
    // place on Work at WorkRect's top-left corner.
    if (flipVertical_)
        MirrorBitmap(work, workRect, work, at);
    if (flipHorizontal_)
        FlipBitmap(work, workRect, work, at);
    if (grayScale_)
        GrayScaleBitmap(work, workRect, work, at);
    if (invert_)
        InvertBitmap(work, workRect, work, at);
    if (brightness_ != 0)
        BrightenBitmap(work, workRect, work, at, brightness_);
    if (alphaBlend_.FillObject().Style() != TKitFillStyle::sfNone) {
        // The fill matches WorkRect's size, two pixels wider and higher than SourceRect, and is
        // 24-bit so the blend accepts it.
        QImage fill(RectWidth(sourceRect) + 2, RectHeight(sourceRect) + 2, QImage::Format_BGR888);
        {
            QPainter painter(&fill);
            TKitCanvas canvas(painter);
            alphaBlend_.FillObject().Fill(canvas, Rect(0, 0, fill.width(), fill.height()), clWhite);
        }
        BlendBitmaps(work, fill, workRect, QPoint(0, 0), alphaBlend_.Strength(), work, at);
    }
    // Stored only after every step has succeeded, so a blend that throws leaves the kept result
    // invalid.
    if (buffer_ && !bufferValid_) {
        *buffer_ = work.copy();
        bufferValid_ = true;
    }
}

void TKitBitmapEffectObject::Assign(const TKitObject& source)
{
    const auto* effects = qobject_cast<const TKitBitmapEffectObject*>(&source);
    if (!effects) {
        TKitObject::Assign(source);
        return;
    }
    if (effects == this)
        return;
    flipVertical_ = effects->flipVertical_;
    flipHorizontal_ = effects->flipHorizontal_;
    grayScale_ = effects->grayScale_;
    invert_ = effects->invert_;
    brightness_ = effects->brightness_;
    // Switches and brightness are copied without notice; buffering goes through SetBuffered, which
    // notifies only when it differs.
    SetBuffered(effects->Buffered());
    alphaBlend_.Assign(effects->alphaBlend_);
}

QString TKitBitmapEffectObject::GetDescription() const
{
    QStringList parts;
    if (alphaBlend_.FillObject().Style() != TKitFillStyle::sfNone)
        parts << QStringLiteral("alpha");
    if (flipVertical_)
        parts << QStringLiteral("FV");
    if (flipHorizontal_)
        parts << QStringLiteral("FH");
    if (grayScale_)
        parts << QStringLiteral("GS");
    if (invert_)
        parts << QStringLiteral("INV");
    if (brightness_ != 0)
        parts << QStringLiteral("B");
    // For example, grey scale with brightness gives "{GS,B}".
    return QStringLiteral("{%1}").arg(parts.isEmpty() ? QStringLiteral("Disabled") : parts.join(u','));
}

void TKitBitmapEffectObject::SubObjectChanged(TKitObject* sender)
{
    // Out of date before the owner hears of it, so a repaint in its handler
    // does not show the old result.
    bufferValid_ = false;
    TKitObject::SubObjectChanged(sender);
}
