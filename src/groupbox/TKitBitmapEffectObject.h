#pragma once

#include "KitRects.h"
#include "TKitAlphaObject.h"
#include "TKitObject.h"

#include <QImage>

#include <cstdint>
#include <optional>

// The effects a control shows its background through: mirror, flip, grey
// scale, invert, brightness and an alpha blend with a fill, optionally with
// the last result kept for the next paint.
class TKitBitmapEffectObject : public TKitObject
{
    Q_OBJECT
public:
    explicit TKitBitmapEffectObject(QObject* parent = nullptr);

    TKitAlphaObject& AlphaBlend() { return alphaBlend_; }
    const TKitAlphaObject& AlphaBlend() const { return alphaBlend_; }
    // Copies Value's settings into the owned alpha object.
    void SetAlphaBlend(const TKitAlphaObject& value);
    // Mirrors each row: left and right change places.
    bool FlipVertical() const { return flipVertical_; }
    void SetFlipVertical(bool value);
    // Exchanges rows: top and bottom change places.
    bool FlipHorizontal() const { return flipHorizontal_; }
    void SetFlipHorizontal(bool value);
    bool GrayScale() const { return grayScale_; }
    void SetGrayScale(bool value);
    bool Invert() const { return invert_; }
    void SetInvert(bool value);
    // Keep the last result for the next paint until something changes.
    bool Buffered() const { return buffer_.has_value(); }
    void SetBuffered(bool value);
    // Added to every channel, -255..255.
    std::int16_t Brightness() const { return brightness_; }
    void SetBrightness(int value);

    // The kept result, while Buffered; valid when BufferValid.
    const QImage* Buffer() const { return buffer_ ? &*buffer_ : nullptr; }
    bool BufferValid() const { return bufferValid_; }
    // Marks the kept result out of date.
    void Invalidate() { bufferValid_ = false; }

    // Any effect is on.
    bool HasEffects() const;

    // Renders SourceRect of Source with the effects into Work (24 bits a
    // pixel, at least as large as SourceRect; WorkRect covers it and is two
    // pixels wider and higher than the picture). A valid kept result is drawn
    // instead. Throws EKitWrongPixelFormat when the blend meets a picture
    // that is not 24-bit; Work keeps the effects applied so far.
    void Apply(const QImage& source, const TRect& sourceRect, const TRect& workRect, QImage& work);

    // From another effect object: its switches, brightness, buffering and
    // alpha settings.
    void Assign(const TKitObject& source) override;
    // "{Disabled}", or the active parts joined by ",": "alpha", "FV", "FH",
    // "GS", "INV", "B".
    QString GetDescription() const override;

protected:
    // A change inside (or of) the object outdates the kept result.
    void SubObjectChanged(TKitObject* sender) override;

private:
    void setSwitch(bool& field, bool value);

    TKitAlphaObject alphaBlend_;
    bool bufferValid_ = false;
    bool invert_ = false;
    bool grayScale_ = false;
    bool flipVertical_ = false;
    bool flipHorizontal_ = false;
    std::optional<QImage> buffer_;
    std::int16_t brightness_ = 0;
};
