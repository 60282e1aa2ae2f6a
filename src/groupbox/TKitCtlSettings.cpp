/*
 * Keeps the transparency and visual-style switches as a settings object. SetValue picks a field by
 * index, and both SetValue and Assign notify through Change. GetDescription shows both switches as
 * True or False.
 */
#include "TKitCtlSettings.h"

namespace {

QString boolText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

TKitCtlSettings::TKitCtlSettings(QObject* parent)
    : TKitObject(parent)
{
}

bool TKitCtlSettings::GetValue(int index) const
{
    switch (index) {
    case Transparent:
        return transparent_;
    case CtlXP:
        return ctlXP_;
    default:
        return false;
    }
}

void TKitCtlSettings::SetValue(int index, bool value)
{
    // Any index other than the two gives no field, so nothing is stored and no notification is
    // sent; an unchanged value also sends none.
    bool* field = index == Transparent ? &transparent_ : index == CtlXP ? &ctlXP_ : nullptr;
    if (!field || *field == value)
        return;
    *field = value;
    Change();
}

void TKitCtlSettings::Assign(const TKitObject& source)
{
    const auto* other = qobject_cast<const TKitCtlSettings*>(&source);
    if (!other) {
        TKitObject::Assign(source);
        return;
    }
    transparent_ = other->transparent_;
    ctlXP_ = other->ctlXP_;
    Change();
}

QString TKitCtlSettings::GetDescription() const
{
    return QStringLiteral("Transp.: %1, CtlXP: %2").arg(boolText(transparent_), boolText(ctlXP_));
}
