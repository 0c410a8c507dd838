#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rr {

// Where the designer data is read from (a folder on desktop, a bundle on the web).
class IAssetSource {
  public:
    virtual ~IAssetSource() = default;
    // The text of the asset at a path relative to the assets root, or nothing if absent.
    virtual std::optional<std::string> ReadText(std::string_view relativePath) const = 0;
    // A name for the root, used in messages.
    virtual std::string Describe(std::string_view relativePath) const = 0;
};

}  // namespace rr
