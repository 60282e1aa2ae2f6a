/*
 * Change emits OnChange unless a BeginUpdate/EndUpdate bracket is open, and attached sub-objects
 * pass their changes on as this object's own.
 */
#include "TKitObject.h"

#include "KitError.h"

TKitObject::TKitObject(QObject* parent)
    : QObject(parent)
{
}

void TKitObject::BeginUpdate()
{
    updating_ = true;
}

void TKitObject::EndUpdate(bool notify)
{
    // The flag is cleared even if BeginUpdate ran twice, and with notify the held-back change is
    // told once, whether or not anything changed.
    updating_ = false;
    if (notify)
        Change();
}

void TKitObject::Assign(const TKitObject& source)
{
    throw KitError(QStringLiteral("Cannot assign a %1 to a %2")
                       .arg(QLatin1String(source.metaObject()->className()),
                            QLatin1String(metaObject()->className())));
}

QString TKitObject::GetDescription() const
{
    return {};
}

void TKitObject::Change()
{
    if (!updating_)
        emit OnChange(this);
}

void TKitObject::SubObjectChanged(TKitObject* /*sender*/)
{
    Change();
}

void TKitObject::AttachSubObject(TKitObject* sub)
{
    connect(sub, &TKitObject::OnChange, this, [this](TKitObject* sender) { SubObjectChanged(sender); });
}
