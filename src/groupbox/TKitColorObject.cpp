/*
 * Holds one colour as a settings object: SetColor and Assign store it and notify through Change,
 * and GetDescription names it.
 */
#include "TKitColorObject.h"

#include "KitColorNames.h"

TKitColorObject::TKitColorObject(QObject* parent)
    : TKitObject(parent)
{
}

void TKitColorObject::SetColor(TColor value)
{
    // An unchanged colour sends no notification.
    if (value == color_)
        return;
    color_ = value;
    Change();
}

void TKitColorObject::Assign(const TKitObject& source)
{
    const auto* other = qobject_cast<const TKitColorObject*>(&source);
    if (!other) {
        TKitObject::Assign(source);
        return;
    }
    color_ = other->color_;
    Change();
}

QString TKitColorObject::GetDescription() const
{
    return ColorToString(color_);
}
