/*
 * The fill's setters notify through update only on a real change, and the attached gradient's
 * changes notify as changes of the fill.
 */
#include "TKitShapeFill.h"

TKitShapeFill::TKitShapeFill(QObject* parent)
    : TKitObject(parent)
{
    AttachSubObject(&gradient_);
}

void TKitShapeFill::SetBitmap(const QImage& value)
{
    update(bitmap_, value);
}

void TKitShapeFill::SetGradient(const TKitGradient& value)
{
    gradient_.Assign(value);
}

void TKitShapeFill::SetStyle(TKitFillStyle value)
{
    // Values past sfGradient are ignored, which also keeps GetDescription's name index in range.
    if (value <= TKitFillStyle::sfGradient)
        update(style_, value);
}

void TKitShapeFill::SetTileMode(TKitTileMode value)
{
    if (value <= TKitTileMode::tmTile)
        update(tileMode_, value);
}

void TKitShapeFill::Assign(const TKitObject& source)
{
    const auto* fill = qobject_cast<const TKitShapeFill*>(&source);
    if (!fill) {
        TKitObject::Assign(source);
        return;
    }
    if (fill == this)
        return;
    // The bracket holds back the notice of each setter and of the gradient, and EndUpdate(true)
    // then tells once.
    BeginUpdate();
    SetBitmap(fill->bitmap_);
    // Copied directly, as SetListBitmap does, with no notice of its own.
    listBitmap_ = fill->listBitmap_;
    gradient_.Assign(fill->gradient_);
    SetStyle(fill->style_);
    SetTileMode(fill->tileMode_);
    EndUpdate(true);
}

QString TKitShapeFill::GetDescription() const
{
    static const char* const names[] = {"Disabled", "BitmapBrush", "Brush", "Bitmap", "BitmapList", "Gradient"};
    return QStringLiteral("{%1}").arg(QLatin1String(names[std::size_t(style_)]));
}
