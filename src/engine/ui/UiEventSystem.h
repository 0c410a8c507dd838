#pragma once

#include <vector>

#include "engine/FrameLoop.h"
#include "engine/ui/UiCanvas.h"
#include "platform/IUiEventSystem.h"
#include "platform/Subscription.h"

namespace rr {

// The pointer dispatcher of one canvas. Each pointer is tracked on its own: the button or
// trigger its down reached stays pressed by it until its up, which goes to that element alone.
// A trigger held by several pointers hears one down, when the first arrives, and one up, when
// the last leaves, so a second finger on the drive control neither restarts nor ends the hold.
class UiEventSystem final : public IUiEventSystem {
  public:
    explicit UiEventSystem(UiCanvas& canvas) : canvas_(canvas) { presses_.reserve(kPointers); }

    using IUiEventSystem::PointerDown;
    using IUiEventSystem::PointerUp;
    IUiObject* HitTest(const Vec2& screenPosition) const override;
    void PointerDown(PointerId pointer, const Vec2& screenPosition) override;
    void PointerUp(PointerId pointer, const Vec2& screenPosition) override;
    bool IsPressing() const override { return !presses_.empty(); }

    // Takes the pointer events the frame loop delivers at the start of every frame.
    void Listen(FrameLoop& frameLoop);

  private:
    // Fingers a hand puts down at once, with room to spare; more still work, allocating.
    static constexpr std::size_t kPointers = 10;

    struct Press {
        PointerId pointer;
        UiElement* handler;
    };

    // The button or trigger at or above the element that answers a pointer on it.
    static UiElement* HandlerOf(UiElement* hit);
    // Whether the handler responds: a button's own flag and that of every fade group above.
    static bool Responds(const UiElement& handler);
    bool IsHeld(const UiElement* handler) const;

    UiCanvas& canvas_;
    std::vector<Press> presses_;
    SubscriptionBag subscriptions_;
};

}  // namespace rr
