/*
 * Tests change notification: a TKitCustomComponent's OnChange signal, LockChange/UnlockChange
 * holding changes back, an owner hearing an attached child's changes, and a TKitBaseController
 * passing each change to its attached TKitChangeLink objects, whose OnChange callbacks receive the
 * controller. Journal records which listeners heard a change and in what order, so most tests
 * compare one whole sequence. The later tests check link lifetimes: attaching twice or attaching
 * null, detaching a stranger, moving a link to another controller, and freeing links or
 * controllers, including from inside a handler while a notification is running.
 */
#include "groupbox/TKitBaseController.h"
#include "groupbox/TKitChangeLink.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Records who heard of a change, in order.
struct Journal
{
    // Names in arrival order; tests compare the whole vector, so both count and order count.
    std::vector<std::string> entries;

    void follow(TKitCustomComponent& component, const std::string& name)
    {
        // Passing the component as the context object ties the connection's lifetime to the
        // component.
        QObject::connect(&component, &TKitCustomComponent::OnChange, &component,
                         [this, name](TKitCustomComponent*) { entries.push_back(name); });
    }

    void follow(TKitChangeLink& link, const std::string& name)
    {
        // Assigning replaces any callback the link already had, since a link holds a single
        // OnChange.
        link.OnChange = [this, name](TKitBaseController*) { entries.push_back(name); };
    }
};

// A component that owns another and reports its changes as its own.
class Owner : public TKitCustomComponent
{
public:
    // After AttachChild, changes of the child reach the owner's OnChange, as the next test but one
    // shows.
    explicit Owner(TKitCustomComponent& child) { AttachChild(&child); }
};

} // namespace

TEST(KitComponent, ChangeLockHoldsNotificationsBack)
{
    // Each case gives whether changes are made under a lock, whether UnlockChange announces, and
    // how many calls the journal should get. For {true, true, 1} the two held NotifyChange calls
    // come out as a single announcement; for {true, false, 0} both are dropped.
    const struct {
        bool lock;
        bool announce;
        int heard;
    } cases[] = {{false, false, 1}, {true, false, 0}, {true, true, 1}};
    for (const auto& c : cases) {
        TKitCustomComponent component;
        Journal journal;
        journal.follow(component, "c");
        if (c.lock) {
            component.LockChange();
            component.NotifyChange();
            component.NotifyChange();
            component.UnlockChange(c.announce);
        } else {
            component.NotifyChange();
        }
        EXPECT_EQ(int(journal.entries.size()), c.heard) << c.lock << c.announce;
        // Whichever path ran, one UnlockChange leaves the component unlocked.
        EXPECT_FALSE(component.ChangeLocked());
    }
}

TEST(KitComponent, OwnedChildReportsToItsOwner)
{
    TKitCustomComponent child;
    Owner owner(child);
    Journal journal;
    journal.follow(owner, "owner");
    child.NotifyChange();
    EXPECT_EQ(journal.entries, std::vector<std::string>{"owner"});
    // Locking the owner also silences changes that come from its child: the count stays at 1.
    owner.LockChange();
    child.NotifyChange();
    EXPECT_EQ(journal.entries.size(), 1u);
}

TEST(KitChangeLink, ControllerFirstThenLinksInOrder)
{
    TKitBaseController controller;
    TKitChangeLink a, b;
    Journal journal;
    journal.follow(controller, "controller");
    journal.follow(a, "a");
    journal.follow(b, "b");
    controller.AttachLink(&a);
    controller.AttachLink(&b);
    // A null link is ignored: the list still has two entries below.
    controller.AttachLink(nullptr);
    controller.NotifyChange();
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"controller", "a", "b"}));
    // Sender reports the controller the link is attached to.
    EXPECT_EQ(a.Sender(), &controller);
    EXPECT_EQ(controller.LinkList().size(), 2);

    journal.entries.clear();
    controller.LockChange();
    controller.NotifyChange();
    EXPECT_TRUE(journal.entries.empty());
    // The held change, announced on unlock, reaches the controller and both links: three entries.
    controller.UnlockChange(true);
    EXPECT_EQ(journal.entries.size(), 3u);
}

TEST(KitChangeLink, HandlerGetsTheController)
{
    TKitBaseController first, second;
    TKitChangeLink toFirst, toSecond;
    std::vector<TKitBaseController*> senders;
    const auto handler = [&senders](TKitBaseController* sender) { senders.push_back(sender); };
    toFirst.OnChange = handler;
    toSecond.OnChange = handler;
    first.AttachLink(&toFirst);
    second.AttachLink(&toSecond);
    second.NotifyChange();
    first.NotifyChange();
    // Senders arrive in the order of the NotifyChange calls, not the order of attachment.
    EXPECT_EQ(senders, (std::vector<TKitBaseController*>{&second, &first}));
}

TEST(KitChangeLink, AttachedTwiceHeardTwiceDetachedOnce)
{
    TKitBaseController controller;
    auto link = std::make_unique<TKitChangeLink>();
    int heard = 0;
    link->OnChange = [&heard](TKitBaseController*) { ++heard; };
    controller.AttachLink(link.get());
    // Attaching the same link again adds a second entry, so one change is heard twice.
    controller.AttachLink(link.get());
    controller.NotifyChange();
    EXPECT_EQ(heard, 2);

    controller.DetachLink(link.get());
    // Sender is cleared even though one entry for the link is still in the list.
    EXPECT_EQ(link->Sender(), nullptr);
    EXPECT_EQ(controller.LinkList().size(), 1);

    // Freeing the link takes its remaining entry along: no stale entry is
    // notified afterwards.
    link.reset();
    EXPECT_TRUE(controller.LinkList().isEmpty());
    controller.NotifyChange();
    EXPECT_EQ(heard, 2);
}

TEST(KitChangeLink, DetachingAStrangerIsIgnored)
{
    TKitBaseController controller, other;
    TKitChangeLink mine, stranger;
    controller.AttachLink(&mine);
    other.AttachLink(&stranger);
    // A link that belongs to another controller stays attached there, and null is ignored too.
    controller.DetachLink(&stranger);
    controller.DetachLink(nullptr);
    EXPECT_EQ(stranger.Sender(), &other);
    EXPECT_EQ(controller.LinkList().size(), 1);
}

TEST(KitChangeLink, FreeingTheControllerReleasesEveryLink)
{
    // The links are declared before the block, so they outlive the controller built inside it.
    TKitChangeLink links[3];
    {
        TKitBaseController controller;
        for (TKitChangeLink& link : links)
            controller.AttachLink(&link);
    }
    for (const TKitChangeLink& link : links)
        EXPECT_EQ(link.Sender(), nullptr);
    // The links are freed at the end of the test, after their controller.
}

TEST(KitChangeLink, FreeingALinkDetachesIt)
{
    TKitBaseController controller;
    TKitChangeLink stays;
    {
        TKitChangeLink goes;
        controller.AttachLink(&goes);
        controller.AttachLink(&stays);
    }
    // Destroying goes took its entry out of the list, leaving only stays.
    EXPECT_EQ(controller.LinkList().toList(), QList<TKitChangeLink*>{&stays});
}

TEST(KitChangeLink, AttachingElsewhereMovesTheLink)
{
    TKitBaseController first;
    auto link = std::make_unique<TKitChangeLink>();
    {
        TKitBaseController second;
        first.AttachLink(link.get());
        second.AttachLink(link.get());
        // Attaching to second took the link out of first's list.
        EXPECT_TRUE(first.LinkList().isEmpty());
        EXPECT_EQ(link->Sender(), &second);
    }
    // Destroying second cleared the link's Sender.
    EXPECT_EQ(link->Sender(), nullptr);
    link.reset();
    // first's list is empty, so this notification reaches no link.
    first.NotifyChange();
}

TEST(KitChangeLink, HandlersMayFreeLinksAndControllers)
{
    auto controller = std::make_unique<TKitBaseController>();
    auto first = std::make_unique<TKitChangeLink>();
    TKitChangeLink second;
    int secondHeard = 0;
    // This handler frees its own link during the notification; the second link is still heard and
    // the list drops to one entry.
    first->OnChange = [&first](TKitBaseController*) { first.reset(); };
    second.OnChange = [&secondHeard](TKitBaseController*) { ++secondHeard; };
    controller->AttachLink(first.get());
    controller->AttachLink(&second);
    controller->NotifyChange();
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(secondHeard, 1);
    EXPECT_EQ(controller->LinkList().size(), 1);

    // Freeing the controller from second's handler ends the notification: third, attached after
    // second, is never called, and its Sender is cleared.
    second.OnChange = [&controller](TKitBaseController*) { controller.reset(); };
    TKitChangeLink third;
    int thirdHeard = 0;
    third.OnChange = [&thirdHeard](TKitBaseController*) { ++thirdHeard; };
    controller->AttachLink(&third);
    controller->NotifyChange();
    EXPECT_EQ(controller, nullptr);
    EXPECT_EQ(thirdHeard, 0);
    EXPECT_EQ(third.Sender(), nullptr);
}
