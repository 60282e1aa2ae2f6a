#pragma once

#include "KitPointerList.h"
#include "TKitCustomComponent.h"

class TKitChangeLink;

// A component that others follow through change links: each change goes to
// the controller's own OnChange first, then to every attached link in the
// order they were attached. One change reaches n links in time linear in n;
// attaching, detaching and freeing links and the controller take time
// linear in their number (see KitPointerList).
class TKitBaseController : public TKitCustomComponent
{
    Q_OBJECT
public:
    explicit TKitBaseController(QObject* owner = nullptr);
    ~TKitBaseController() override;

    // Appends Link (twice when attached twice) and makes this its Sender; a
    // link attached elsewhere leaves that controller first. Null is ignored.
    void AttachLink(TKitChangeLink* link);
    // Removes the first entry of Link and clears its Sender; a link that is
    // not attached is ignored.
    void DetachLink(TKitChangeLink* link);

    const KitPointerList<TKitChangeLink>& LinkList() const { return links_; }

    void NotifyChange() override;

private:
    friend class TKitChangeLink;
    // Drops every entry of a link that is being freed.
    void Unlist(TKitChangeLink* link);

    KitPointerList<TKitChangeLink> links_;
};
