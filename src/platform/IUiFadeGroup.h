#pragma once

#include "platform/IUiObject.h"

namespace rr {

// An opacity for a whole subtree of the UI. While not interactable, the buttons and triggers
// inside it do not respond; while it does not block input, pointers pass through its whole
// subtree to whatever lies below.
class IUiFadeGroup : public virtual IUiObject {
  public:
    // From 0 (invisible) to 1; multiplies the opacity of enclosing groups.
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
    virtual bool Interactable() const = 0;
    virtual void SetInteractable(bool interactable) = 0;
    virtual bool BlocksInput() const = 0;
    virtual void SetBlocksInput(bool blocksInput) = 0;

    const IUiFadeGroup* AsFadeGroup() const override { return this; }
};

}  // namespace rr
