/*
 * Adds an angle and a signed offset to a 3D caption. The offsets go through Update, SetPos batches
 * both between BeginUpdate and EndUpdate(false), and Assign and GetDescription extend the base
 * class's behaviour.
 */
#include "TKitFxCaption.h"

TKitFxCaption::TKitFxCaption(QObject* parent)
    : TKit3DCaption(parent)
{
}

void TKitFxCaption::SetAngle(std::int16_t value)
{
    // Compared before 360 becomes 0: setting 360 over 0 notifies too.
    if (value == angle_)
        return;
    angle_ = value == 360 ? 0 : value;
    Change();
}

void TKitFxCaption::SetPosX(std::int16_t value)
{
    Update(posX_, value);
}

void TKitFxCaption::SetPosY(std::int16_t value)
{
    Update(posY_, value);
}

void TKitFxCaption::SetPos(std::int16_t x, std::int16_t y)
{
    BeginUpdate();
    SetPosX(x);
    SetPosY(y);
    // Passing false closes the batch without a notification, so the two offset changes stay
    // silent.
    EndUpdate(false);
}

void TKitFxCaption::Assign(const TKitObject& source)
{
    if (&source == this)
        return;
    const auto* caption = qobject_cast<const TKitFxCaption*>(&source);
    if (!caption) {
        TKit3DCaption::Assign(source);
        return;
    }
    // The base values are copied first, then the three own fields are written directly, so the one
    // Change below covers all of them.
    Copy3DValues(*caption);
    posX_ = caption->posX_;
    posY_ = caption->posY_;
    angle_ = caption->angle_;
    Change();
}

QString TKitFxCaption::GetDescription() const
{
    QString text = TKit3DCaption::GetDescription();
    if (angle_ == 0)
        return text;
    // The angle goes inside the braces; "Disabled" makes room for it.
    text = Style() == TKitThreeDStyle::tdNone ? QStringLiteral("{") : text.chopped(1) + u',';
    return text + QStringLiteral(" rot: %1\u00B0}").arg(angle_);
}
