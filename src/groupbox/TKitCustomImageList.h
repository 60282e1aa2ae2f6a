#pragma once

#include "IKitImageSource.h"
#include "KitColor.h"
#include "KitRects.h"
#include "TKitCustomContainer.h"

#include <QImage>
#include <QList>
#include <QPainter>
#include <QPoint>

#include <cstdint>

// The depth a bitmap or image item is stored in.
enum class TKitSavePixelFormat : std::uint8_t { spfDefault, spfMono, spf4bit, spf8bit };

// The colour count handed to the bitmap record: -1 (the bitmap's own form),
// 2, 16, 256.
int ColoursByPixelFormat(TKitSavePixelFormat format);
// The pixel format's item flag (none for spfDefault), and back.
std::uint8_t PixelFormatFlag(TKitSavePixelFormat format);
TKitSavePixelFormat PixelFormatFromFlags(std::uint8_t flags);

// A bitmap pixel as a kit colour; 0xFFFFFF outside the bitmap.
TColor PixelColor(const QImage& bitmap, int x, int y);

// A list of pictures the kit's controls draw by list and image index: the
// bitmap list (one picture per item) and the image list (strips of
// equal-sized images). List: the item's index; Image: the picture's index in
// it.
class TKitCustomImageList : public TKitCustomContainer, public IKitImageSource
{
    Q_OBJECT
public:
    TKitCustomImageList(std::uint8_t listKind, QObject* owner);

    TKitSavePixelFormat DefaultPixelFormat() const { return defaultPixelFormat_; }
    void SetDefaultPixelFormat(TKitSavePixelFormat value) { defaultPixelFormat_ = value; }

    // The bitmap item List draws from (to draw on it), or nullptr.
    virtual QImage* Canvas(int list) = 0;
    virtual TRect ImageRect(int list, int image) const = 0;
    // Which 0: width, 1: height; 0 for anything else or List out of range.
    virtual int Dimension(int list, int which) const = 0;
    virtual int ImageCount(int list) const = 0;
    bool ValidImage(int list, int image) const override = 0;
    // Dest receives a copy of the picture; nothing happens to it for a
    // picture that isn't there.
    void GetBitmap(int list, int image, QImage& dest) const override = 0;
    virtual bool IsMasked(int list) const = 0;
    // The colour table; empty out of range.
    virtual QList<QRgb> Palette(int list) const = 0;
    // 0xFFFFFF out of range.
    virtual TColor TransparentColor(int list, int image) const = 0;
    virtual TColor Pixel(QPoint point, int list, int image) const = 0;
    // The picture at (X, Y).
    virtual void Draw(QPainter& canvas, int x, int y, int list, int image) const = 0;
    // The picture into Rect by the drawing flags; DrawnRect: where it went.
    virtual void DrawRect(QPainter& canvas, const TRect& rect, TRect& drawnRect, int image, int list,
                          std::uint16_t flags) const = 0;
    // As DrawRect, transparent colour A, clipped by the flags with offset B.
    virtual void DrawEffects(QPainter& canvas, const TRect& rect, int image, int list, TColor a, std::uint32_t b,
                             std::uint16_t flags) const = 0;

protected:
    void AssignDefaults(const TKitCustomContainer& source) override;

    // The lists reach the kit's drawing routines only through these two.
    static TRect DrawSource(QPainter& canvas, const TRect& rect, const QImage& source, const QImage* mask,
                            TColor color, std::uint16_t flags, const TRect& sourceRect);
    static void DrawSourceClipped(QPainter& canvas, const TRect& rect, const QImage& source, const QImage* mask,
                                  TColor color, std::uint32_t clipOffset, std::uint16_t flags,
                                  const TRect& sourceRect);

private:
    TKitSavePixelFormat defaultPixelFormat_ = TKitSavePixelFormat::spfDefault;
};
