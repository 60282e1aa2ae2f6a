#pragma once

#include "TKitCustomImageList.h"
#include "TKitListItem.h"

#include <QImage>
#include <QList>

// A strip of equal-sized images (Width x Height each) with an optional
// monochrome mask strip of the same layout: white where the image is
// transparent. Each image has a slot: bits 0-15 its x in the strip, bit 16
// the masked flag. Stored: the header with the pixel-format flag, Height,
// Width, AllocBy, Masked, the image count and, when there are images, the
// strip's and the mask's bitmap records. Width and Height above 32768 are
// not stored: writing such an item is refused.
class TKitImageListItem : public TKitListItem
{
    Q_OBJECT
public:
    explicit TKitImageListItem(QObject* owner = nullptr);

    // Setting a new size (above 0) removes the images.
    int Width() const { return width_; }
    void SetWidth(int value);
    int Height() const { return height_; }
    void SetHeight(int value);
    std::int32_t AllocBy() const { return allocBy_; }
    void SetAllocBy(std::int32_t value) { allocBy_ = value; }
    // Switching the mask keeps the images; a new mask hides nothing.
    bool Masked() const { return masked_; }
    void SetMasked(bool value);
    TKitSavePixelFormat PixelFormat() const { return pixelFormat_; }
    void SetPixelFormat(TKitSavePixelFormat value) { pixelFormat_ = value; }
    // How a masked image is drawn: 0 and 1 on FillColor with a dither of
    // DitherColor, 2 on FillColor (or straight onto the canvas without one),
    // 3 straight onto the canvas.
    std::uint8_t PaintStyle() const { return paintStyle_; }
    void SetPaintStyle(std::uint8_t value) { paintStyle_ = value; }
    TColor FillColor() const { return fillColor_; }
    void SetFillColor(TColor value) { fillColor_ = value; }
    TColor DitherColor() const { return ditherColor_; }
    void SetDitherColor(TColor value) { ditherColor_ = value; }
    // 1 draws the mask of a masked item instead of its image.
    std::uint8_t ImageKind() const { return imageKind_; }
    void SetImageKind(std::uint8_t value) { imageKind_ = value; }

    int ImageCount() const { return int(slots_.size()); }
    // The x of image Index in the strip.
    int ImageX(int index) const { return int(slots_.at(index) & 0xFFFF); }
    const QList<std::uint32_t>& StripSlots() const { return slots_; }
    int UsedWidth() const { return usedWidth_; }
    const QImage& ImageStrip() const { return strip_; }
    // To draw on: a colour strip takes what is painted on it.
    QImage& ImageStrip() { return strip_; }
    const QImage& MaskStrip() const { return mask_; }

    // Appends Source's images. Another size throws KitError "Invalid image
    // size", a strip wider than 32768 pixels "Too many images"; either way
    // the item keeps its images.
    void AppendImages(const TKitImageListItem& source);
    void ClearStrips();
    // Image Index at (X, Y) as its PaintStyle says.
    void Draw(QPainter& canvas, int x, int y, int index) const;

    void ClearItemData() override;
    bool ItemIsEmpty() const override;
    void ReadItemData(QIODevice& stream) override;
    void WriteItemData(QIODevice& stream) override;
    std::uint8_t ItemFlags() const override;
    qint64 ItemDataBytes() const override;
    // The images alone, and as large a mask when masked.
    qint64 StoredDataBytes() const override;
    // Source's settings and images, the strip trimmed to the images. A
    // strip wider than 65536 pixels throws KitError "Too many images"; a
    // copy that fails leaves the item as it was.
    void Assign(const TKitListItem& source) override;

private:
    void appendImages(const TKitImageListItem& source);
    void rebuildSlots(int count);
    void maskedDraw(QPainter& canvas, const QRect& target, const QRect& source) const;
    void drawOnFill(QPainter& canvas, const QRect& target, const QRect& source, bool dither) const;
    void readImages(QIODevice& stream);
    void writeImages(QIODevice& stream);

    std::int32_t allocBy_ = 4;
    int height_ = 16;
    int usedWidth_ = 0;
    int width_ = 16;
    TKitSavePixelFormat pixelFormat_ = TKitSavePixelFormat::spfDefault;
    TColor fillColor_ = clNone;
    TColor ditherColor_ = clNone;
    std::uint8_t paintStyle_ = 2;
    QImage strip_;
    QImage mask_;
    QList<std::uint32_t> slots_;
    std::uint8_t imageKind_ = 0;
    bool masked_ = false;
};

// A list of image strips (kind 0, "KitIML30").
class TKitImageList : public TKitCustomImageList
{
    Q_OBJECT
public:
    explicit TKitImageList(QObject* owner = nullptr);

    TKitImageListItem* ImageItem(int index) const;

    QImage* Canvas(int list) override;
    TRect ImageRect(int list, int image) const override;
    int Dimension(int list, int which) const override;
    // -1 when List is out of range.
    int ImageCount(int list) const override;
    bool ValidImage(int list, int image) const override;
    void GetBitmap(int list, int image, QImage& dest) const override;
    bool IsMasked(int list) const override;
    QList<QRgb> Palette(int list) const override;
    // The strip's pixel at the image's bottom-left corner.
    TColor TransparentColor(int list, int image) const override;
    TColor Pixel(QPoint point, int list, int image) const override;
    void Draw(QPainter& canvas, int x, int y, int list, int image) const override;
    void DrawRect(QPainter& canvas, const TRect& rect, TRect& drawnRect, int image, int list,
                  std::uint16_t flags) const override;
    void DrawEffects(QPainter& canvas, const TRect& rect, int image, int list, TColor a, std::uint32_t b,
                     std::uint16_t flags) const override;

protected:
    TKitListItem* CreateItem() override;
    bool AcceptsItem(const TKitListItem& item) const override;

private:
    TKitImageListItem* ItemOf(int list) const;
    // Item List when Image is one of its images, else nullptr.
    TKitImageListItem* ImageOf(int list, int image) const;
};
