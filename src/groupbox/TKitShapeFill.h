#pragma once

#include "TKitGradient.h"
#include "TKitObject.h"

#include <QImage>

#include <cstdint>

enum class TKitFillStyle : std::uint8_t { sfNone, sfBrushBitmap, sfBrush, sfBitmap, sfBitmapList, sfGradient };
enum class TKitTileMode : std::uint8_t { tmNone, tmCenter, tmStretch, tmTile };

// What fills an area: a brush, a picture as brush pattern or laid over the
// area, a picture from an image list, or a gradient. A change of the owned
// gradient is a change of the fill.
class TKitShapeFill : public TKitObject
{
    Q_OBJECT
public:
    explicit TKitShapeFill(QObject* parent = nullptr);

    // The picture of sfBrushBitmap and sfBitmap.
    const QImage& Bitmap() const { return bitmap_; }
    void SetBitmap(const QImage& value);
    TKitGradient& Gradient() { return gradient_; }
    const TKitGradient& Gradient() const { return gradient_; }
    // Copies Value's settings into the owned gradient.
    void SetGradient(const TKitGradient& value);
    TKitFillStyle Style() const { return style_; }
    void SetStyle(TKitFillStyle value);
    TKitTileMode TileMode() const { return tileMode_; }
    void SetTileMode(TKitTileMode value);
    // The picture of sfBitmapList, put here by the fill's owner from an image
    // list; setting it notifies no one.
    const QImage& ListBitmap() const { return listBitmap_; }
    void SetListBitmap(const QImage& value) { listBitmap_ = value; }

    // From another shape fill: its pictures, gradient, style and tile mode,
    // one notification.
    void Assign(const TKitObject& source) override;
    // "{Disabled}", "{BitmapBrush}", "{Brush}", "{Bitmap}", "{BitmapList}" or
    // "{Gradient}".
    QString GetDescription() const override;

protected:
    template <typename T>
    void update(T& field, T value)
    {
        if (field == value)
            return;
        field = value;
        Change();
    }

private:
    QImage bitmap_;
    TKitGradient gradient_;
    TKitFillStyle style_ = TKitFillStyle::sfBrush;
    TKitTileMode tileMode_ = TKitTileMode::tmTile;
    QImage listBitmap_;
};
