/*
 * Turns pointer downs and ups into button presses and trigger events. A down is hit-tested on the
 * canvas, climbs to the nearest button or trigger and is remembered in presses_ with its pointer
 * id. The matching up finds its element there, not under the position where the pointer came up.
 * The held flag on elements is kept in step with presses_, which also decides when a trigger
 * shared by several pointers fires.
 */
#include "engine/ui/UiEventSystem.h"

#include "engine/ui/UiButton.h"
#include "engine/ui/UiFadeGroup.h"
#include "engine/ui/UiPointerTrigger.h"

namespace rr {

IUiObject* UiEventSystem::HitTest(const Vec2& screenPosition) const {
    return canvas_.HitTest(screenPosition);
}

// Climbs from the hit element to the nearest button or trigger, so a touch on a button's label
// counts as one on the button. Null when hit is null or nothing above it handles pointers.
UiElement* UiEventSystem::HandlerOf(UiElement* hit) {
    for (UiElement* e = hit; e; e = e->ParentElement()) {
        if (e->Kind() == UiElementKind::Button || e->Kind() == UiElementKind::PointerTrigger)
            return e;
    }
    return nullptr;
}

bool UiEventSystem::Responds(const UiElement& handler) {
    if (handler.Kind() == UiElementKind::Button &&
        !static_cast<const UiButton&>(handler).Interactable())
        return false;
    for (const UiElement* e = handler.ParentElement(); e; e = e->ParentElement()) {
        if (e->Kind() == UiElementKind::FadeGroup &&
            !static_cast<const UiFadeGroup*>(e)->Interactable())
            return false;
    }
    return true;
}

bool UiEventSystem::IsHeld(const UiElement* handler) const {
    for (const Press& press : presses_) {
        if (press.handler == handler)
            return true;
    }
    return false;
}

void UiEventSystem::PointerDown(PointerId pointer, const Vec2& screenPosition) {
    // A down of a pointer that is already down (its up was lost) ends its last press first,
    // so a held control is never left held.
    for (const Press& press : presses_) {
        if (press.pointer == pointer) {
            PointerUp(pointer, screenPosition);
            // PointerUp has erased from presses_, so the loop's iterators are no longer valid.
            break;
        }
    }
    UiElement* handler = HandlerOf(canvas_.HitTest(screenPosition));
    if (!handler || !Responds(*handler))
        return;
    // Read before the press is added: afterwards IsHeld would be true for the first finger too,
    // and the trigger would not fire its down.
    const bool alreadyHeld = IsHeld(handler);
    presses_.push_back({pointer, handler});
    handler->SetHeld(true);
    if (handler->Kind() == UiElementKind::PointerTrigger && !alreadyHeld)
        static_cast<UiPointerTrigger*>(handler)->Fire(UiPointerEvent::PointerDown);
}

void UiEventSystem::PointerUp(PointerId pointer, const Vec2& screenPosition) {
    UiElement* pressed = nullptr;
    for (auto it = presses_.begin(); it != presses_.end(); ++it) {
        if (it->pointer == pointer) {
            pressed = it->handler;
            // Removed before IsHeld is asked below, so that only other pointers count.
            presses_.erase(it);
            break;
        }
    }
    if (!pressed)
        return;
    // Another finger may still hold it.
    pressed->SetHeld(IsHeld(pressed));
    if (pressed->Kind() == UiElementKind::PointerTrigger) {
        if (!IsHeld(pressed))
            static_cast<UiPointerTrigger*>(pressed)->Fire(UiPointerEvent::PointerUp);
        return;
    }
    // A button presses only when the pointer comes up on it again, still responding.
    if (HandlerOf(canvas_.HitTest(screenPosition)) == pressed && Responds(*pressed))
        static_cast<UiButton*>(pressed)->OnPress().Raise();
}

void UiEventSystem::Listen(FrameLoop& frameLoop) {
    subscriptions_.Add(frameLoop.OnPointerDown().Subscribe(
        [this](PointerId pointer, const Vec2& p) { PointerDown(pointer, p); }));
    subscriptions_.Add(frameLoop.OnPointerUp().Subscribe(
        [this](PointerId pointer, const Vec2& p) { PointerUp(pointer, p); }));
}

}  // namespace rr
