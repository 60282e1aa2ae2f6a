#include "TKitBaseController.h"

#include "TKitChangeLink.h"

#include <QPointer>

TKitBaseController::TKitBaseController(QObject* owner)
    : TKitCustomComponent(owner)
{
}

TKitBaseController::~TKitBaseController()
{
    // As detaching the last entry until none is left, without looking for
    // each one again.
    for (TKitChangeLink* link : links_.takeAll()) {
        link->sender_ = nullptr;
        link->listedBy_ = nullptr;
    }
}

void TKitBaseController::AttachLink(TKitChangeLink* link)
{
    if (!link)
        return;
    if (link->listedBy_ && link->listedBy_ != this)
        link->listedBy_->Unlist(link);
    link->sender_ = this;
    link->listedBy_ = this;
    links_.append(link);
}

void TKitBaseController::DetachLink(TKitChangeLink* link)
{
    if (!links_.removeOne(link))
        return;
    link->sender_ = nullptr;
    if (!links_.contains(link))
        link->listedBy_ = nullptr;
}

void TKitBaseController::Unlist(TKitChangeLink* link)
{
    links_.removeAll(link);
    link->sender_ = nullptr;
    link->listedBy_ = nullptr;
}

void TKitBaseController::NotifyChange()
{
    if (ChangeLocked())
        return;
    const QPointer<TKitBaseController> alive(this);
    TKitCustomComponent::NotifyChange();
    // The links listed now, each only while still listed: a handler may
    // attach, detach or free links, or free this controller.
    for (TKitChangeLink* link : links_.toVector()) {
        if (!alive)
            return;
        if (links_.contains(link))
            link->Notify();
    }
}
