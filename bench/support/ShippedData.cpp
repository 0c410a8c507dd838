/*
 * Loads the designer data from the source tree's assets and reads the scene settings out of it,
 * turning either failure into a thrown std::runtime_error. ShippedScene takes its text from
 * ShippedData, so its first call loads the data as well.
 */
#include "ShippedData.h"

#include <filesystem>
#include <stdexcept>

#include "app/SceneSettingsReader.h"
#include "engine/FileAssetSource.h"

namespace rr {

DesignerData ShippedDesignerData() {
    auto data =
        DesignerData::Load(FileAssetSource(std::filesystem::path(RAILRING_SOURCE_DIR) / "assets"));
    if (!data.ok())
        throw std::runtime_error("the shipped assets do not load: " + data.error().Message());
    return std::move(data.value());
}

const DesignerData& ShippedData() {
    // Built on the first call; if loading throws, the next call tries again.
    static const DesignerData data = ShippedDesignerData();
    return data;
}

const SceneSettings& ShippedScene() {
    static const SceneSettings scene = [] {
        auto read = ReadSceneSettings("scene.json", ShippedData().scene);
        if (!read.ok())
            throw std::runtime_error("the shipped scene does not load: " + read.error().Message());
        return std::move(read.value());
    }();
    return scene;
}

}  // namespace rr
