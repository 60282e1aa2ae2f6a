/*
 * Implements an image-list item that keeps equal-sized images side by side in one colour strip,
 * with an optional monochrome mask strip in the same layout, and the list that looks such items up
 * and draws them. A slot list holds each image's x and its upper flag bits. ImageCount is the slot
 * count, so the slots, not the strip's width, decide which images exist. Appending, reading and
 * assigning set the slots to match the pixels they place, and usedWidth_ marks where the next
 * appended image goes. The list's accessors answer bad list or image indices with null, 0, -1 or a
 * fixed colour.
 */
#include "TKitImageList.h"

#include "KitBmpImage.h"
#include "KitError.h"
#include "KitImageDraw.h"
#include "KitSystemColors.h"
#include "KitStreamRecords.h"
#include "KitStreamUtils.h"

namespace {

constexpr int ImageListKind = 0;
// The widest strip images are appended to, and the largest Width and Height
// an item is stored with.
constexpr int MaxStripWidth = 32768;
// Slot x positions are 16 bits wide.
constexpr qint64 SlotRange = 65536;
// Bit 16 of a slot, above its 16-bit x. Appending and assigning carry bits 16-31 of each source
// slot over and replace only the x.
constexpr std::uint32_t MaskedSlot = 0x10000;
constexpr TColor TransparentMark = 0x02000000;
constexpr QRgb Black = 0xFF000000;
constexpr QRgb White = 0xFFFFFFFF;

// Colour index 0 is black and 1 is white, and the mask starts all black, which hides nothing. A
// zero or negative size gives a null image.
QImage blankMask(int width, int height)
{
    if (width <= 0 || height <= 0)
        return {};
    QImage mask(width, height, QImage::Format_Mono);
    mask.setColorTable({Black, White});
    mask.fill(0);
    return mask;
}

// A mask of any depth as black and white (white where light).
QImage monoMask(const QImage& bitmap)
{
    QImage mask = blankMask(bitmap.width(), bitmap.height());
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            // A grey level of 128 or more turns white; 127 stays black.
            if (qGray(bitmap.pixel(x, y)) >= 128)
                mask.setPixel(x, y, 1);
        }
    }
    return mask;
}

// Copies From of Source to At of Dest: a colour strip through a painter, a
// mask pixel by pixel (nothing paints on monochrome bitmaps).
void copyArea(QImage& dest, QPoint at, const QImage& source, const QRect& from)
{
    // Only the part of From inside Source is copied. Target points outside Dest are skipped by
    // valid() rather than written.
    if (dest.format() == QImage::Format_Mono) {
        const QRect area = from.intersected(source.rect());
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QPoint to = at + QPoint(x - from.left(), y - from.top());
                if (dest.valid(to))
                    dest.setPixel(to, qGray(source.pixel(x, y)) >= 128 ? 1 : 0);
            }
        }
        return;
    }
    QPainter painter(&dest);
    // Source mode replaces the destination pixels, alpha included, instead of blending over them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(at, source, from);
}

QImage widened(const QImage& strip, int width, int height)
{
    // The old strip lands at the left edge, so every image keeps its x. The new area is black, and
    // the result is RGB32 whatever the input's format.
    QImage wider(width, height, QImage::Format_RGB32);
    wider.fill(Black);
    if (!strip.isNull())
        copyArea(wider, QPoint(0, 0), strip, strip.rect());
    return wider;
}

// Exactly the images of a strip `width` by `height`: spare pixels trimmed,
// a missing strip (one taken away from its item) black.
QImage imagesOf(const QImage& strip, int width, int height)
{
    if (strip.isNull())
        return widened(strip, width, height);
    // A strip 48 wide holding two 16-wide images gives copy(0, 0, 32, h).
    return strip.size() == QSize(width, height) ? strip : strip.copy(0, 0, width, height);
}

QImage widenedMask(const QImage& mask, int width, int height)
{
    // The old mask lands at the left edge. A wider mask is cut to Width because copyArea skips
    // points outside the new mask; a narrower one is padded with black, which hides nothing.
    QImage wider = blankMask(width, height);
    if (!mask.isNull())
        copyArea(wider, QPoint(0, 0), mask, mask.rect());
    return wider;
}

// A stored strip must hold every image it claims.
void checkStrip(const QImage& strip, qint64 width, int height)
{
    // Width is compared as qint64, so count * width cannot overflow before the check.
    if (strip.width() < width || strip.height() < height)
        throw KitError(QString::fromLatin1(SInvalidStreamFormat));
}

} // namespace

TKitImageListItem::TKitImageListItem(QObject* owner)
    : TKitListItem(owner)
{
}

void TKitImageListItem::SetWidth(int value)
{
    // Zero or negative sizes are ignored. Any real change drops every image, since the slots' x
    // positions were computed with the old width.
    if (value == width_ || value <= 0)
        return;
    width_ = value;
    ClearStrips();
    NotifyChange();
}

void TKitImageListItem::SetHeight(int value)
{
    if (value == height_ || value <= 0)
        return;
    height_ = value;
    ClearStrips();
    NotifyChange();
}

void TKitImageListItem::SetMasked(bool value)
{
    if (value == masked_)
        return;
    masked_ = value;
    // A new mask is as wide as the strip and all black, so the images show unchanged; with no
    // strip yet it is null. Turning the mask off drops it.
    mask_ = value ? blankMask(strip_.width(), height_) : QImage();
    // The slots are repacked at i * Width with bit 16 set to match masked_, the packed layout that
    // appending from an empty item and reading produce.
    rebuildSlots(ImageCount());
    NotifyChange();
}

void TKitImageListItem::rebuildSlots(int count)
{
    slots_.clear();
    for (int i = 0; i < count; ++i)
        slots_.append(std::uint32_t(i * width_) | (masked_ ? MaskedSlot : 0));
}

void TKitImageListItem::ClearStrips()
{
    strip_ = QImage();
    mask_ = QImage();
    usedWidth_ = 0;
    slots_.clear();
}

void TKitImageListItem::AppendImages(const TKitImageListItem& source)
{
    // The lock is released on both paths: with false when appendImages throws, after which the
    // error is passed on, and with true after success.
    LockChange();
    try {
        appendImages(source);
    } catch (...) {
        UnlockChange(false);
        throw;
    }
    UnlockChange(true);
}

void TKitImageListItem::appendImages(const TKitImageListItem& source)
{
    if (source.width_ != width_ || source.height_ != height_)
        throw KitError(QStringLiteral("Invalid image size"));
    const int count = source.ImageCount();
    if (count == 0)
        return;
    // The width is computed in qint64 so it cannot overflow int. With Width 16 and usedWidth_
    // 32752, one more image gives 32768, which is allowed; two give 32784 and throw before
    // anything changes.
    const qint64 newWidth = qint64(count) * width_ + usedWidth_;
    if (newWidth > MaxStripWidth)
        throw KitError(QStringLiteral("Too many images"));
    // A copy first: Source may be this item.
    const QImage sourceStrip = source.strip_;
    const QImage sourceMask = source.mask_;
    const QList<std::uint32_t> sourceSlots = source.slots_;
    const bool sourceMasked = source.masked_;
    // The strip is also rebuilt when its format isn't RGB32, so a strip read in another format is
    // converted before painting into it. Taking the max keeps any spare pixels already there.
    if (strip_.width() < newWidth || strip_.format() != QImage::Format_RGB32)
        strip_ = widened(strip_, int(qMax<qint64>(newWidth, strip_.width())), height_);
    // The mask grows only when this item is masked; its new area is black, so images from an
    // unmasked source show unhidden.
    if (masked_ && mask_.width() < newWidth)
        mask_ = widenedMask(mask_, int(newWidth), height_);
    // The first Count * Width columns of Source's strip are copied, wherever Source's slots point.
    const QRect images(0, 0, count * width_, height_);
    copyArea(strip_, QPoint(usedWidth_, 0), sourceStrip, images);
    // With an unmasked source, this item's mask over the new images is left as it was.
    if (masked_ && sourceMasked)
        copyArea(mask_, QPoint(usedWidth_, 0), sourceMask, images);
    // Each new slot names the place its pixels went.
    for (int i = 0; i < count; ++i)
        slots_.append(std::uint32_t(usedWidth_ + i * width_) | (sourceSlots[i] & 0xFFFF0000u));
    // newWidth passed the 32768 check above, so it fits in int.
    usedWidth_ = int(newWidth);
}

void TKitImageListItem::maskedDraw(QPainter& canvas, const QRect& target, const QRect& source) const
{
    const QPainter::CompositionMode mode = canvas.compositionMode();
    // ANDing with the mask blacks out the opaque pixels and keeps the destination under white.
    // ORing the strip then adds its colours, so a transparent area shows the background unchanged
    // only where the strip is black there.
    canvas.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    canvas.drawImage(target, mask_, source);
    canvas.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    canvas.drawImage(target, strip_, source);
    // The caller's composition mode is restored, so the painter is handed back as it came.
    canvas.setCompositionMode(mode);
}

void TKitImageListItem::drawOnFill(QPainter& canvas, const QRect& target, const QRect& source, bool dither) const
{
    // The image is composed off screen on a FillColor background before it reaches the canvas.
    QImage work(width_, height_, QImage::Format_RGB32);
    work.fill(ToQColor(fillColor_));
    {
        QPainter painter(&work);
        maskedDraw(painter, work.rect(), source);
    }
    if (dither && ditherColor_ != clNone) {
        const QRgb dot = ToQColor(ditherColor_).rgb();
        for (int j = 0; j < height_; ++j) {
            for (int i = 0; i < width_; ++i) {
                // Style 1 sets pixels where i and j differ in parity, a checkerboard with 2 of
                // each 2x2 block. Any other style sets pixels where i or j is even, 3 of 4: (1,1)
                // stays, while (0,0), (0,1) and (1,0) are set.
                const bool set = paintStyle_ == 1 ? (i % 2 != j % 2) : (i % 2 == 0 || j % 2 == 0);
                if (set)
                    work.setPixel(i, j, dot);
            }
        }
    }
    // The buffer is opaque, so the whole target rectangle is covered.
    canvas.drawImage(target, work);
}

void TKitImageListItem::Draw(QPainter& canvas, int x, int y, int index) const
{
    if (index < 0 || index >= ImageCount())
        return;
    const QRect source(ImageX(index), 0, width_, height_);
    const QRect target(x, y, width_, height_);
    // An unmasked item draws its image. A masked item with ImageKind 1 draws its mask strip
    // instead of the image.
    if (!masked_ || imageKind_ == 1) {
        canvas.drawImage(target, masked_ ? mask_ : strip_, source);
        return;
    }
    // PaintStyle values above 3 draw nothing.
    switch (paintStyle_) {
    case 0:
    case 1:
        drawOnFill(canvas, target, source, true);
        break;
    case 2:
        if (fillColor_ == clNone)
            maskedDraw(canvas, target, source);
        else
            drawOnFill(canvas, target, source, false);
        break;
    case 3:
        maskedDraw(canvas, target, source);
        break;
    default:
        break;
    }
}

void TKitImageListItem::ClearItemData()
{
    ClearStrips();
}

bool TKitImageListItem::ItemIsEmpty() const
{
    // Empty means no images, whatever the size settings.
    return slots_.isEmpty();
}

void TKitImageListItem::readImages(QIODevice& stream)
{
    ClearStrips();
    // The count is checked against 65536 / Width, the most images whose x still fits in 16 bits;
    // for Width 16 that is 4096.
    const qint64 count = CheckedCount(ReadLength(stream), SlotRange / width_);
    if (count == 0)
        return;
    QImage strip = ReadBitmapData(stream, ItemCompressed());
    checkStrip(strip, count * width_, height_);
    QImage mask;
    if (masked_) {
        // The mask record is reduced to black and white by grey level, whatever depth it was
        // stored in.
        mask = monoMask(ReadBitmapData(stream, ItemCompressed()));
        checkStrip(mask, count * width_, height_);
    }
    // The pixels are taken only after both checks pass. A failed check throws with the item
    // already emptied by ClearStrips above.
    strip_ = strip;
    mask_ = mask;
    // Only the images count as used: appended images then follow them, not
    // a stored strip's spare pixels that the next save trims away.
    usedWidth_ = int(count * width_);
    rebuildSlots(int(count));
}

void TKitImageListItem::ReadItemData(QIODevice& stream)
{
    // Height is read before Width, the order WriteItemData writes them in.
    const std::uint8_t flags = ReadHeader(stream);
    pixelFormat_ = PixelFormatFromFlags(flags);
    const std::int32_t height = ReadLength(stream);
    const std::int32_t width = ReadLength(stream);
    allocBy_ = ReadLength(stream);
    // masked_ is set before readImages, which decides from it whether a mask record follows.
    masked_ = ReadByteValue(stream) != 0;
    // The images are dropped before the new sizes take effect, so no old images are measured by
    // another size.
    ClearStrips();
    height_ = int(CheckedCount(height, MaxStripWidth));
    width_ = int(CheckedCount(width, MaxStripWidth));
    if (height_ == 0 || width_ == 0)
        throw KitError(QString::fromLatin1(SInvalidStreamFormat));
    readImages(stream);
}

void TKitImageListItem::writeImages(QIODevice& stream)
{
    const int count = ImageCount();
    WriteLength(stream, count);
    if (count == 0)
        return;
    const int width = count * width_;
    // The strip is trimmed to the images in place, and usedWidth_ follows it, so later appends
    // start right after the last image.
    strip_ = imagesOf(strip_, width, height_);
    usedWidth_ = width;
    WriteBitmapData(stream, strip_, ItemCompressed(), ColoursByPixelFormat(pixelFormat_));
    if (masked_) {
        // The mask is brought to the strip's exact size: cut when wider, padded with black when
        // narrower.
        if (mask_.width() != width || mask_.height() != height_)
            mask_ = widenedMask(mask_, width, height_);
        WriteBitmapData(stream, mask_, ItemCompressed(), 2);
    }
}

void TKitImageListItem::WriteItemData(QIODevice& stream)
{
    // What the reader refuses is refused before the strip is trimmed: the
    // item stays as it is.
    const qint64 stripWidth = qint64(ImageCount()) * width_;
    // With 16x16 images, 4096 images give a 65536-wide strip, which is allowed; 4097 give 65552
    // and are refused.
    if (width_ > MaxStripWidth || height_ > MaxStripWidth || stripWidth > SlotRange
        || stripWidth * height_ > MaxBmpPixels)
        throw KitError(QString::fromLatin1(SWriteError));
    WriteWhole(stream, [this](QIODevice& item) {
        WriteHeader(item);
        WriteLength(item, height_);
        WriteLength(item, width_);
        WriteLength(item, allocBy_);
        WriteByteValue(item, masked_ ? 1 : 0);
        writeImages(item);
    });
}

std::uint8_t TKitImageListItem::ItemFlags() const
{
    // The pixel-format flag is ORed into the base flags; ReadItemData recovers the format from the
    // header's flags.
    return TKitListItem::ItemFlags() | PixelFormatFlag(pixelFormat_);
}

qint64 TKitImageListItem::ItemDataBytes() const
{
    return PictureDataBytes(strip_) + PictureDataBytes(mask_);
}

qint64 TKitImageListItem::StoredDataBytes() const
{
    // Four bytes per pixel: 10 images of 16x16 give 10240, or 20480 when masked.
    const qint64 strip = 4 * qint64(ImageCount()) * width_ * height_;
    return masked_ ? 2 * strip : strip;
}

void TKitImageListItem::Assign(const TKitListItem& source)
{
    const auto* item = qobject_cast<const TKitImageListItem*>(&source);
    if (!item) {
        TKitListItem::Assign(source);
        return;
    }
    if (item == this)
        return;
    // The images are copied whole before anything changes: a copy that
    // can't be made leaves this item as it was. The copy takes every strip
    // the reader takes, wider ones than appending builds included.
    const int count = item->ImageCount();
    const qint64 stripWidth = qint64(count) * item->width_;
    if (stripWidth > SlotRange)
        throw KitError(QStringLiteral("Too many images"));
    QImage strip;
    QImage mask;
    QList<std::uint32_t> copiedSlots;
    if (count > 0) {
        strip = imagesOf(item->strip_, int(stripWidth), item->height_);
        if (item->masked_) {
            // A masked source without mask pixels gets an all-black mask, which hides nothing.
            mask = item->mask_.isNull() ? blankMask(int(stripWidth), item->height_)
                                        : item->mask_.copy(0, 0, int(stripWidth), item->height_);
        }
        // A null copy is taken as failed allocation and throws before any field of this item
        // changes.
        if (strip.isNull() || (item->masked_ && mask.isNull()))
            throw KitError(QStringLiteral("Out of memory"));
        copiedSlots.reserve(count);
        for (int i = 0; i < count; ++i)
            copiedSlots.append(std::uint32_t(i * item->width_) | (item->slots_.at(i) & 0xFFFF0000u));
    }
    CopyBaseFields(*item);
    allocBy_ = item->allocBy_;
    height_ = item->height_;
    width_ = item->width_;
    pixelFormat_ = item->pixelFormat_;
    fillColor_ = item->fillColor_;
    ditherColor_ = item->ditherColor_;
    paintStyle_ = item->paintStyle_;
    imageKind_ = item->imageKind_;
    masked_ = item->masked_;
    strip_ = std::move(strip);
    mask_ = std::move(mask);
    slots_ = std::move(copiedSlots);
    // usedWidth_ equals the trimmed strip's width, so appended images follow the last copied one.
    usedWidth_ = int(stripWidth);
}

TKitImageList::TKitImageList(QObject* owner)
    : TKitCustomImageList(ImageListKind, owner)
{
}

TKitListItem* TKitImageList::CreateItem()
{
    return new TKitImageListItem();
}

bool TKitImageList::AcceptsItem(const TKitListItem& item) const
{
    // Only image-list items are accepted.
    return qobject_cast<const TKitImageListItem*>(&item);
}

TKitImageListItem* TKitImageList::ImageItem(int index) const
{
    return static_cast<TKitImageListItem*>(Item(index));
}

TKitImageListItem* TKitImageList::ItemOf(int list) const
{
    return static_cast<TKitImageListItem*>(ItemAt(list));
}

TKitImageListItem* TKitImageList::ImageOf(int list, int image) const
{
    TKitImageListItem* item = ItemOf(list);
    // Returns null for an unknown list or for an image index outside its slots.
    return item && image >= 0 && image < item->ImageCount() ? item : nullptr;
}

QImage* TKitImageList::Canvas(int list)
{
    TKitImageListItem* item = ItemOf(list);
    // Returns the item's strip itself, so painting on it changes the stored images.
    return item ? &item->ImageStrip() : nullptr;
}

TRect TKitImageList::ImageRect(int list, int image) const
{
    const TKitImageListItem* item = ImageOf(list, image);
    // The image's rectangle within its strip, as x, 0, Width, Height; empty for an unknown image.
    return item ? Bounds(item->ImageX(image), 0, item->Width(), item->Height()) : TRect{};
}

int TKitImageList::Dimension(int list, int which) const
{
    const TKitImageListItem* item = ItemOf(list);
    if (!item)
        return 0;
    // A which of 0 gives the width and 1 the height; any other value gives 0.
    return which == 0 ? item->Width() : which == 1 ? item->Height() : 0;
}

int TKitImageList::ImageCount(int list) const
{
    const TKitImageListItem* item = ItemOf(list);
    // Returns -1 for an unknown list, distinguishing it from a list that holds no images.
    return item ? item->ImageCount() : -1;
}

bool TKitImageList::ValidImage(int list, int image) const
{
    return ImageOf(list, image);
}

void TKitImageList::GetBitmap(int list, int image, QImage& dest) const
{
    // Dest is left untouched when the image doesn't exist.
    if (const TKitImageListItem* item = ImageOf(list, image))
        dest = item->ImageStrip().copy(item->ImageX(image), 0, item->Width(), item->Height());
}

bool TKitImageList::IsMasked(int list) const
{
    const TKitImageListItem* item = ItemOf(list);
    return item && item->Masked();
}

QList<QRgb> TKitImageList::Palette(int list) const
{
    const TKitImageListItem* item = ItemOf(list);
    return item ? item->ImageStrip().colorTable() : QList<QRgb>();
}

TColor TKitImageList::TransparentColor(int list, int image) const
{
    const TKitImageListItem* item = ImageOf(list, image);
    // Returns the fixed 0xFFFFFF when there is no such image.
    return item ? PixelColor(item->ImageStrip(), item->ImageX(image), item->Height() - 1) : 0xFFFFFF;
}

TColor TKitImageList::Pixel(QPoint point, int list, int image) const
{
    const TKitImageListItem* item = ImageOf(list, image);
    // Point is relative to the image: only x is shifted by ImageX, since the images lie in one
    // row.
    return item ? PixelColor(item->ImageStrip(), point.x() + item->ImageX(image), point.y()) : 0xFFFFFF;
}

void TKitImageList::Draw(QPainter& canvas, int x, int y, int list, int image) const
{
    if (const TKitImageListItem* item = ItemOf(list))
        item->Draw(canvas, x, y, image);
}

void TKitImageList::DrawRect(QPainter& canvas, const TRect& rect, TRect& drawnRect, int image, int list,
                             std::uint16_t flags) const
{
    // Clearing first makes a bad index report an empty drawn rectangle.
    drawnRect = {};
    const TKitImageListItem* item = ImageOf(list, image);
    if (!item)
        return;
    const TRect source = ImageRect(list, image);
    // A masked item passes its mask strip with dbMasked and no colour. An unmasked one passes the
    // bottom-left pixel's colour ORed with TransparentMark.
    if (item->Masked()) {
        drawnRect = DrawSource(canvas, rect, item->ImageStrip(), &item->MaskStrip(), 0, flags | dbMasked, source);
    } else {
        drawnRect = DrawSource(canvas, rect, item->ImageStrip(), nullptr,
                               TransparentColor(list, image) | TransparentMark, flags, source);
    }
}

void TKitImageList::DrawEffects(QPainter& canvas, const TRect& rect, int image, int list, TColor a, std::uint32_t b,
                                std::uint16_t flags) const
{
    const TKitImageListItem* item = ImageOf(list, image);
    if (!item)
        return;
    const TRect source = ImageRect(list, image);
    // The same split as DrawRect: the masked path passes its mask and 0 in place of A, and the
    // unmasked one passes A and no mask.
    if (item->Masked())
        DrawSourceClipped(canvas, rect, item->ImageStrip(), &item->MaskStrip(), 0, b, flags | dbMasked, source);
    else
        DrawSourceClipped(canvas, rect, item->ImageStrip(), nullptr, a, b, flags, source);
}
