#include "support/ShippedData.h"

#include <filesystem>
#include <stdexcept>

#include "engine/FileAssetSource.h"

namespace rr {

DesignerData ShippedDesignerData() {
    auto data =
        DesignerData::Load(FileAssetSource(std::filesystem::path(RAILRING_SOURCE_DIR) / "assets"));
    // Thrown, not asserted, so the test that asked fails in its own body with the message.
    if (!data.ok())
        throw std::runtime_error("the shipped assets do not load: " + data.error().Message());
    return std::move(data.value());
}

}  // namespace rr
