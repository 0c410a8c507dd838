#pragma once

#include <string>
#include <string_view>

#include "platform/AssetError.h"

namespace rr {

// Where the designer data is read from (a folder on desktop, a bundle on the web).
class IAssetSource {
  public:
    virtual ~IAssetSource() = default;
    // The text of the asset at a path relative to the assets root, or an error that names
    // the asset and says why it cannot be read (missing, outside the root, not a plain file).
    virtual AssetResult<std::string> ReadText(std::string_view relativePath) const = 0;
    // A name for the root, used in messages.
    virtual std::string Describe(std::string_view relativePath) const = 0;
};

}  // namespace rr
