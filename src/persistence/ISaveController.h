#pragma once

#include <string>

#include "platform/Event.h"

namespace rr {

// One string slot of the store: holds a JSON text between loads and saves.
class ISaveController {
  public:
    virtual ~ISaveController() = default;
    virtual void Load() = 0;
    virtual void UpdateData(const std::string& save) = 0;
    virtual void Save() = 0;
    virtual Event<const std::string&>& onDataLoaded() = 0;
};

}  // namespace rr
