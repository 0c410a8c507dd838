#pragma once

#include <optional>
#include <string>

namespace rr {

// The page's storage of named texts, so the store kept in it can be tested without a browser.
class IBrowserStorage {
  public:
    virtual ~IBrowserStorage() = default;

    // The item's text, or nothing when there is no item of that name.
    virtual std::optional<std::string> GetItem(const std::string& name) const = 0;
    // False when the browser refused to keep the text (storage full or turned off); error
    // then says why in the browser's words.
    virtual bool SetItem(const std::string& name, const std::string& text, std::string& error) = 0;
};

}  // namespace rr
