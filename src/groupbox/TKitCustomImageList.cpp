/*
 * Maps the saved pixel formats to colour counts and item flags and back, reads bitmap pixels as
 * kit colours, and gives image lists their default pixel format and two static routes into the
 * kit's image drawing. Each drawing helper wraps the QPainter in a TKitCanvas for one call.
 */
#include "TKitCustomImageList.h"

#include "KitImageDraw.h"
#include "KitSystemColors.h"
#include "TKitCanvas.h"
#include "TKitListItem.h"

int ColoursByPixelFormat(TKitSavePixelFormat format)
{
    switch (format) {
    case TKitSavePixelFormat::spfMono:
        return 2;
    case TKitSavePixelFormat::spf4bit:
        return 16;
    case TKitSavePixelFormat::spf8bit:
        return 256;
    default:
        // spfDefault gives -1, the bitmap's own form.
        return -1;
    }
}

std::uint8_t PixelFormatFlag(TKitSavePixelFormat format)
{
    switch (format) {
    case TKitSavePixelFormat::spfMono:
        return lifMono;
    case TKitSavePixelFormat::spf4bit:
        return lif4Bit;
    case TKitSavePixelFormat::spf8bit:
        return lif8Bit;
    default:
        return 0;
    }
}

TKitSavePixelFormat PixelFormatFromFlags(std::uint8_t flags)
{
    // Checked in the order mono, 4-bit, 8-bit, so with several flags set the lowest depth wins.
    if (flags & lifMono)
        return TKitSavePixelFormat::spfMono;
    if (flags & lif4Bit)
        return TKitSavePixelFormat::spf4bit;
    if (flags & lif8Bit)
        return TKitSavePixelFormat::spf8bit;
    return TKitSavePixelFormat::spfDefault;
}

TColor PixelColor(const QImage& bitmap, int x, int y)
{
    if (!bitmap.valid(x, y))
        return 0xFFFFFF;
    const QRgb c = bitmap.pixel(x, y);
    // Red goes to the low byte: qRgb(0x12, 0x34, 0x56) becomes 0x563412; alpha is dropped.
    return TColor(qRed(c) | qGreen(c) << 8 | qBlue(c) << 16);
}

TKitCustomImageList::TKitCustomImageList(std::uint8_t listKind, QObject* owner)
    : TKitCustomContainer(listKind, owner)
{
}

void TKitCustomImageList::AssignDefaults(const TKitCustomContainer& source)
{
    TKitCustomContainer::AssignDefaults(source);
    // The cast assumes Source is an image list.
    defaultPixelFormat_ = static_cast<const TKitCustomImageList&>(source).defaultPixelFormat_;
}

TRect TKitCustomImageList::DrawSource(QPainter& canvas, const TRect& rect, const QImage& source, const QImage* mask,
                                      TColor color, std::uint16_t flags, const TRect& sourceRect)
{
    TKitCanvas kit(canvas);
    return DrawImageRect(kit, rect, &source, mask, color, flags, sourceRect);
}

void TKitCustomImageList::DrawSourceClipped(QPainter& canvas, const TRect& rect, const QImage& source,
                                            const QImage* mask, TColor color, std::uint32_t clipOffset,
                                            std::uint16_t flags, const TRect& sourceRect)
{
    TKitCanvas kit(canvas);
    DrawCanvasRectClipped(kit, rect, &source, mask, color, clipOffset, flags, sourceRect);
}
