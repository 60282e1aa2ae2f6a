/*
 * Hooks itself into the target as an event filter and passes each event to WndProc without
 * consuming it. hooked_ keeps Activate and Deactivate from acting twice.
 */
#include "TKitWndProcComponent.h"

TKitWndProcComponent::TKitWndProcComponent(QObject* target, QObject* owner)
    : TKitCustomComponent(owner)
    , target_(target)
{
}

TKitWndProcComponent::~TKitWndProcComponent()
{
    Deactivate();
}

void TKitWndProcComponent::Activate()
{
    if (!target_ || hooked_)
        return;
    target_->installEventFilter(this);
    hooked_ = true;
}

void TKitWndProcComponent::Deactivate()
{
    // A destroyed target leaves the QPointer null, so removal is skipped but hooked_ is still
    // reset.
    if (target_ && hooked_)
        target_->removeEventFilter(this);
    hooked_ = false;
}

bool TKitWndProcComponent::eventFilter(QObject* watched, QEvent* event)
{
    WndProc(watched, event);
    return false;
}
