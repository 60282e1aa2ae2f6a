#pragma once

#include "TKitCustomImageList.h"
#include "TKitListItem.h"

#include <QImage>

// One bitmap of a bitmap list. Stored: the header with the pixel-format flag,
// then the bitmap record unless the bitmap is empty.
class TKitBitmapListItem : public TKitListItem
{
    Q_OBJECT
public:
    explicit TKitBitmapListItem(QObject* owner = nullptr);

    // The bitmap. An empty one of an item in a list is first fetched from the
    // list's ContainerSource (a missing or bad file throws KitError).
    QImage& Bitmap();
    const QImage& Bitmap() const;
    // What the item holds, without fetching.
    const QImage& StoredBitmap() const { return bitmap_; }
    void SetBitmap(const QImage& value);
    TKitSavePixelFormat PixelFormat() const { return pixelFormat_; }
    void SetPixelFormat(TKitSavePixelFormat value);

    void ClearItemData() override;
    bool ItemIsEmpty() const override;
    void ReadItemData(QIODevice& stream) override;
    void WriteItemData(QIODevice& stream) override;
    std::uint8_t ItemFlags() const override;
    qint64 ItemDataBytes() const override;
    void Assign(const TKitListItem& source) override;

private:
    void FetchBitmap() const;

    // Filled on first use from the list's source.
    mutable QImage bitmap_;
    TKitSavePixelFormat pixelFormat_ = TKitSavePixelFormat::spfDefault;
};

// A list of bitmaps, one picture per item (kind 1, "KitBML30").
class TKitBitmapList : public TKitCustomImageList
{
    Q_OBJECT
public:
    explicit TKitBitmapList(QObject* owner = nullptr);

    TKitBitmapListItem* BitmapItem(int index) const;

    QImage* Canvas(int list) override;
    TRect ImageRect(int list, int image) const override;
    int Dimension(int list, int which) const override;
    int ImageCount(int list) const override;
    bool ValidImage(int list, int image) const override;
    void GetBitmap(int list, int image, QImage& dest) const override;
    bool IsMasked(int list) const override;
    QList<QRgb> Palette(int list) const override;
    // The bitmap's bottom-left pixel (white for monochrome), marked with
    // 0x02000000.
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
    // The bitmap of item List (fetched), or nullptr out of range.
    const QImage* BitmapAt(int list) const;
};
