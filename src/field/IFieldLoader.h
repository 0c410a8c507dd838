#pragma once

#include "platform/Event.h"

namespace rr {

// Builds the whole play field of a level from the current field save data.
class IFieldLoader {
  public:
    virtual ~IFieldLoader() = default;
    virtual void LoadField() = 0;
    virtual Event<>& onFieldLoaded() = 0;
};

}  // namespace rr
