/*
 * Gives kit components a change signal that a lock can hold back: NotifyChange emits OnChange only
 * while unlocked, and AttachChild passes a child's OnChange through ChildChanged into this one's.
 */
#include "TKitCustomComponent.h"

TKitCustomComponent::TKitCustomComponent(QObject* owner)
    : QObject(owner)
{
}

void TKitCustomComponent::LockChange()
{
    changeLock_ = true;
}

void TKitCustomComponent::UnlockChange(bool announce)
{
    // A flag, not a count: one UnlockChange ends any number of LockChange calls.
    changeLock_ = false;
    if (announce)
        NotifyChange();
}

void TKitCustomComponent::NotifyChange()
{
    if (!changeLock_)
        emit OnChange(this);
}

void TKitCustomComponent::ChildChanged(TKitCustomComponent* /*sender*/)
{
    NotifyChange();
}

void TKitCustomComponent::AttachChild(TKitCustomComponent* child)
{
    connect(child, &TKitCustomComponent::OnChange, this, [this](TKitCustomComponent* sender) { ChildChanged(sender); });
}
