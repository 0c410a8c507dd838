#pragma once

#include <string>
#include <vector>

#include "balance/BalanceData.h"
#include "level/LevelData.h"
#include "level/LevelZoneInfo.h"
#include "platform/AssetError.h"
#include "platform/IAssetSource.h"
#include "platform/Json.h"

namespace rr {

// Everything a designer sets, read from the assets folder and checked at start:
// balance.json, levels.json with the level files it lists, zones.json and scene.json.
struct DesignerData {
    BalanceData balance;
    // In play order; never empty.
    std::vector<LevelData> levels;
    // The file each level was read from, beside levels.
    std::vector<std::string> levelFiles;
    std::vector<LevelZoneInfo> zones;
    // The designer-set members of the scene's components and templates, by component.
    Json scene = Json::object();

    // Loads and checks everything; the first problem stops the load with one line
    // naming the file, the member and what was expected.
    static AssetResult<DesignerData> Load(const IAssetSource& assets);

    // One level file's text, read and checked (the level tool uses it too).
    static AssetResult<LevelData> ReadLevel(const std::string& file, const std::string& text);
    static AssetResult<std::vector<LevelZoneInfo>> ReadZones(const std::string& file,
                                                             const std::string& text);
    // The text of a level file, in the form ReadLevel reads.
    static std::string WriteLevel(const LevelData& level);
};

}  // namespace rr
