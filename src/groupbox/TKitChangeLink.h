#pragma once

#include <functional>

class TKitBaseController;

// A registration with a controller: its OnChange hears of every change of the
// controller it is attached to. The link belongs to whoever made it; freeing
// the link detaches it, freeing the controller leaves it with no Sender.
class TKitChangeLink final
{
public:
    TKitChangeLink() = default;
    ~TKitChangeLink();
    TKitChangeLink(const TKitChangeLink&) = delete;
    TKitChangeLink& operator=(const TKitChangeLink&) = delete;

    // The controller the link is registered with, or nullptr.
    TKitBaseController* Sender() const { return sender_; }

    // Called with the controller, so one handler can serve several links.
    std::function<void(TKitBaseController* sender)> OnChange;

    // Calls OnChange with Sender.
    void Notify();

private:
    friend class TKitBaseController;
    TKitBaseController* sender_ = nullptr;
    // The controller whose list still holds the link; it outlives Sender when
    // a link attached twice was detached once.
    TKitBaseController* listedBy_ = nullptr;
};
