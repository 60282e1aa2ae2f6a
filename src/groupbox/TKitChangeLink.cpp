#include "TKitChangeLink.h"

#include "TKitBaseController.h"

TKitChangeLink::~TKitChangeLink()
{
    if (listedBy_)
        listedBy_->Unlist(this);
}

void TKitChangeLink::Notify()
{
    if (!OnChange)
        return;
    // A copy, so a handler may free this link.
    const auto handler = OnChange;
    handler(sender_);
}
