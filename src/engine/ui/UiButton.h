/*
 * A button element that holds its press event and its interactable flag; clearing the flag here
 * only stores it, and OnPress still hands out the same event.
 */
#pragma once

#include <string>

#include "engine/ui/UiElement.h"
#include "platform/IUiButton.h"

namespace rr {

class UiButton final : public UiElement, public IUiButton {
  public:
    UiButton(std::string name, UiElement* parent, const UiRect& rect)
        : UiElement(UiElementKind::Button, std::move(name), parent, rect) {}

    Event<>& OnPress() override { return onPress_; }
    bool Interactable() const override { return interactable_; }
    void SetInteractable(bool interactable) override { interactable_ = interactable; }

  private:
    Event<> onPress_;
    bool interactable_ = true;
};

}  // namespace rr
