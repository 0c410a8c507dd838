#include "engine/ui/UiEventSystem.h"

#include "engine/ui/UiButton.h"
#include "engine/ui/UiFadeGroup.h"
#include "engine/ui/UiPointerTrigger.h"

namespace rr {

IUiObject* UiEventSystem::HitTest(const Vec2& screenPosition) const {
    return canvas_.HitTest(screenPosition);
}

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

void UiEventSystem::PointerDown(const Vec2& screenPosition) {
    // One pointer: a down without the up of the last press ends that press first, so a
    // held control is never left held.
    if (pressed_)
        PointerUp(screenPosition);
    UiElement* handler = HandlerOf(canvas_.HitTest(screenPosition));
    if (!handler || !Responds(*handler))
        return;
    pressed_ = handler;
    if (handler->Kind() == UiElementKind::PointerTrigger)
        static_cast<UiPointerTrigger*>(handler)->Fire(UiPointerEvent::PointerDown);
}

void UiEventSystem::PointerUp(const Vec2& screenPosition) {
    UiElement* pressed = pressed_;
    pressed_ = nullptr;
    if (!pressed)
        return;
    if (pressed->Kind() == UiElementKind::PointerTrigger) {
        static_cast<UiPointerTrigger*>(pressed)->Fire(UiPointerEvent::PointerUp);
        return;
    }
    // A button presses only when the pointer comes up on it again, still responding.
    if (HandlerOf(canvas_.HitTest(screenPosition)) == pressed && Responds(*pressed))
        static_cast<UiButton*>(pressed)->OnPress().Raise();
}

void UiEventSystem::Listen(FrameLoop& frameLoop) {
    subscriptions_.Add(
        frameLoop.OnPointerDown().Subscribe([this](const Vec2& p) { PointerDown(p); }));
    subscriptions_.Add(frameLoop.OnPointerUp().Subscribe([this](const Vec2& p) { PointerUp(p); }));
}

}  // namespace rr
