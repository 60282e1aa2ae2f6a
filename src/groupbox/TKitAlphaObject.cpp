/*
 * Pairs a fill with a blend strength and keeps the fill's list picture in step with an image list.
 * The change link's handler, and the setters of the list, the image index and the list index, all
 * call updatePicture. updatePicture asks the list, as an IKitImageSource, for the chosen bitmap,
 * hands that bitmap or an empty image to the fill, and then notifies. A strength change notifies
 * directly, and only when the value differs.
 */
#include "TKitAlphaObject.h"

#include "IKitImageSource.h"
#include "TKitBaseController.h"

TKitAlphaObject::TKitAlphaObject(QObject* parent)
    : TKitObject(parent)
{
    // Registers the owned fill with the TKitObject base as a sub-object.
    AttachSubObject(&fillObject_);
    // The handler captures this, so the list's changes refresh the picture for as long as the link
    // is attached.
    link_.OnChange = [this](TKitBaseController*) { updatePicture(); };
}

TKitAlphaObject::~TKitAlphaObject()
{
    // Clearing the handler first means that a notification arriving while members are being torn
    // down no longer reaches updatePicture.
    link_.OnChange = nullptr;
}

void TKitAlphaObject::SetImageList(TKitBaseController* value)
{
    // The old list is detached before the new one is attached, so the old list stops calling back.
    if (imageList_)
        imageList_->DetachLink(&link_);
    imageList_ = value;
    if (imageList_)
        imageList_->AttachLink(&link_);
    updatePicture();
}

void TKitAlphaObject::SetImageIndex(std::int32_t value)
{
    imageIndex_ = value;
    updatePicture();
}

void TKitAlphaObject::SetListIndex(std::int32_t value)
{
    listIndex_ = value;
    updatePicture();
}

void TKitAlphaObject::SetStrength(float value)
{
    if (value == strength_)
        return;
    strength_ = value;
    SubObjectChanged(this);
}

void TKitAlphaObject::SetFillObject(const TKitFillObject& value)
{
    fillObject_.Assign(value);
}

bool TKitAlphaObject::IsActive() const
{
    // Example: with a gradient fill and strength 1.0 the image alone shows, so the blend is
    // inactive.
    return fillObject_.Style() != TKitFillStyle::sfNone && strength_ != 1.0f;
}

void TKitAlphaObject::Assign(const TKitObject& source)
{
    const auto* alpha = qobject_cast<const TKitAlphaObject*>(&source);
    if (!alpha) {
        TKitObject::Assign(source);
        return;
    }
    if (alpha == this)
        return;
    fillObject_.Assign(alpha->fillObject_);
    strength_ = alpha->strength_;
    imageIndex_ = alpha->imageIndex_;
    listIndex_ = alpha->listIndex_;
    // The list is set last, so the picture it fetches uses the indexes just copied.
    SetImageList(alpha->imageList_);
}

QString TKitAlphaObject::GetDescription() const
{
    QString kind;
    switch (fillObject_.Style()) {
    case TKitFillStyle::sfNone:
        return QStringLiteral("{Disabled}");
    case TKitFillStyle::sfBrush:
        kind = QStringLiteral("brush");
        break;
    case TKitFillStyle::sfBitmap:
    case TKitFillStyle::sfBitmapList:
        kind = QStringLiteral("bmp");
        break;
    case TKitFillStyle::sfGradient:
        kind = QStringLiteral("grad");
        break;
    case TKitFillStyle::sfBrushBitmap:
        break;
    }
    // The strength is printed with three decimals: 0.6 shows as "0.600".
    return QStringLiteral("{Enabled (%1), strength: %2}").arg(kind, QString::number(double(strength_), 'f', 3));
}

void TKitAlphaObject::updatePicture()
{
    // A freed list leaves the QPointer null, and a list that is not an IKitImageSource gives no
    // source; either way the fill gets an empty picture.
    const auto* source = dynamic_cast<const IKitImageSource*>(imageList_.data());
    QImage picture;
    if (source && source->ValidImage(listIndex_, imageIndex_))
        source->GetBitmap(listIndex_, imageIndex_, picture);
    fillObject_.SetListBitmap(picture);
    SubObjectChanged(&fillObject_);
}
