#pragma once

#include "engine/FrameLoop.h"
#include "engine/ui/UiCanvas.h"
#include "platform/IUiEventSystem.h"
#include "platform/Subscription.h"

namespace rr {

// The pointer dispatcher of one canvas. A single pointer is tracked: the button or trigger a
// pointer down reached stays pressed until the next pointer up, which goes to it alone.
class UiEventSystem final : public IUiEventSystem {
  public:
    explicit UiEventSystem(UiCanvas& canvas) : canvas_(canvas) {}

    IUiObject* HitTest(const Vec2& screenPosition) const override;
    void PointerDown(const Vec2& screenPosition) override;
    void PointerUp(const Vec2& screenPosition) override;
    bool IsPressing() const override { return pressed_ != nullptr; }

    // Takes the pointer events the frame loop delivers at the start of every frame.
    void Listen(FrameLoop& frameLoop);

  private:
    // The button or trigger at or above the element that answers a pointer on it.
    static UiElement* HandlerOf(UiElement* hit);
    // Whether the handler responds: a button's own flag and that of every fade group above.
    static bool Responds(const UiElement& handler);

    UiCanvas& canvas_;
    UiElement* pressed_ = nullptr;
    SubscriptionBag subscriptions_;
};

}  // namespace rr
