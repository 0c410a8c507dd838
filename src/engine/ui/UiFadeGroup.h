/*
 * A canvas element that carries an opacity and two input flags for the elements under it. The
 * group only stores them: UiEventSystem climbs the parents and reads Interactable.
 */
#pragma once

#include <algorithm>
#include <string>

#include "engine/ui/UiElement.h"
#include "platform/IUiFadeGroup.h"

namespace rr {

class UiFadeGroup final : public UiElement, public IUiFadeGroup {
  public:
    UiFadeGroup(std::string name, UiElement* parent, const UiRect& rect)
        : UiElement(UiElementKind::FadeGroup, std::move(name), parent, rect) {}

    float Alpha() const override { return alpha_; }
    // Values outside the range are pulled in, so 1.3 is stored as 1 and -0.2 as 0.
    void SetAlpha(float alpha) override { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }
    bool Interactable() const override { return interactable_; }
    void SetInteractable(bool interactable) override { interactable_ = interactable; }
    bool BlocksInput() const override { return blocksInput_; }
    void SetBlocksInput(bool blocksInput) override { blocksInput_ = blocksInput; }

  private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksInput_ = true;
};

}  // namespace rr
