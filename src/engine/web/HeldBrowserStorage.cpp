/*
 * Forwards every read and asks the hold anew at each write, so a refused write returns false with
 * a reason in error, as a refusal by the wrapped storage does.
 */
#include "engine/web/HeldBrowserStorage.h"

namespace rr {

HeldBrowserStorage::HeldBrowserStorage(IBrowserStorage& storage, const TabHold& hold)
    : storage_(storage), hold_(hold) {}

std::optional<std::string> HeldBrowserStorage::GetItem(const std::string& name) const {
    return storage_.GetItem(name);
}

bool HeldBrowserStorage::SetItem(const std::string& name, const std::string& text,
                                 std::string& error) {
    if (!hold_.Holds()) {
        error = "the game is playing in another tab";
        return false;
    }
    return storage_.SetItem(name, text, error);
}

}  // namespace rr
