#pragma once

#include "platform/IUiFadeGroup.h"

namespace rr {

// Shows a fade group fully, or hides it so that it neither shows nor takes the pointer.
class CanvasGroupHelper {
  public:
    static void Show(IUiFadeGroup& group, bool val) {
        group.SetAlpha(val ? 1.0f : 0.0f);
        group.SetInteractable(val);
        group.SetBlocksInput(val);
    }
};

}  // namespace rr
