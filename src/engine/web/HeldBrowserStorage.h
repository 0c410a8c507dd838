#pragma once

#include "engine/web/IBrowserStorage.h"
#include "engine/web/TabHold.h"

namespace rr {

// The page's storage for a game that shares it with other tabs: it reads as the storage does,
// and refuses every write once this tab no longer holds the save, so two tabs never write one
// save in turn.
class HeldBrowserStorage final : public IBrowserStorage {
  public:
    HeldBrowserStorage(IBrowserStorage& storage, const TabHold& hold);

    std::optional<std::string> GetItem(const std::string& name) const override;
    bool SetItem(const std::string& name, const std::string& text, std::string& error) override;

  private:
    IBrowserStorage& storage_;
    const TabHold& hold_;
};

}  // namespace rr
