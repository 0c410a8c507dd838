#pragma once

#include <functional>

#include "platform/IUiObject.h"

namespace rr {

enum class UiPointerEvent { PointerDown, PointerUp };

// Calls its entries on pointer events. A pointer down on it calls the PointerDown entries;
// the pointer up that ends that press calls the PointerUp entries wherever the pointer is
// lifted, so a finger that slides off still releases what it held.
class IUiPointerTrigger : public virtual IUiObject {
  public:
    // Entries run in the order they were added.
    virtual void AddEntry(UiPointerEvent kind, std::function<void()> callback) = 0;
};

}  // namespace rr
