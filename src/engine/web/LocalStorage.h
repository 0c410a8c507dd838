#pragma once

#include "engine/web/IBrowserStorage.h"

namespace rr {

// The page's localStorage. Storage the browser has turned off reads as empty and refuses
// every write.
class LocalStorage final : public IBrowserStorage {
  public:
    std::optional<std::string> GetItem(const std::string& name) const override;
    bool SetItem(const std::string& name, const std::string& text, std::string& error) override;
};

}  // namespace rr
