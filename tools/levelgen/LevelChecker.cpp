/*
 * Checks that a level can be played through by building its field and waves and comparing the
 * outcome with what the level claims. Check reads the text and passes it to CheckLevel, which
 * returns the first error found or the number of zombies each wave holds.
 */
#include "LevelChecker.h"

#include <fmt/format.h>

#include "HeadlessField.h"
#include "designer/DesignerData.h"
#include "level/LevelAssetValidator.h"

namespace rr {

AssetResult<std::vector<std::int32_t>> LevelChecker::Check(const std::string& file,
                                                           const std::string& text) {
    auto level = DesignerData::ReadLevel(file, text);
    if (!level.ok())
        return level.error();
    return CheckLevel(file, level.value());
}

AssetResult<std::vector<std::int32_t>> LevelChecker::CheckLevel(const std::string& file,
                                                                const LevelData& level) {
    auto valid = LevelAssetValidator::Validate(file, level);
    if (!valid.ok())
        return valid.error();
    // A fresh field for each call, so no level sees what another one left behind.
    HeadlessField field;
    field.Load(valid.value().field, valid.value().start);
    field.CreateWaves(level);

    std::vector<std::int32_t> held;
    for (std::size_t w = 0; w < level.waves.size(); ++w) {
        auto it = field.Table().find(static_cast<std::int32_t>(w));
        // A wave missing from the table counts as holding none, so held has one entry per wave and
        // the checks below report the gap.
        held.push_back(it == field.Table().end() ? 0 : it->second.enemyLeft);
    }
    if (held[0] <= 0)
        return AssetError{
            file, "saveFieldData",
            "expected the first wave to hold zombies, but its rings hold none: the border "
            "records' enemyCount replaces every border cell's count, so they must carry the "
            "first wave's zombies"};
    for (std::size_t w = 1; w < held.size(); ++w) {
        if (held[w] <= 0)
            return AssetError{file, fmt::format("waves[{}]", w),
                              fmt::format("expected wave {} to hold zombies, but its rings hold "
                                          "none, so the level would end after wave {}",
                                          w, w - 1)};
    }
    // Must come before the loop below, which indexes enemiesPerWave by wave number.
    if (level.enemiesPerWave.size() != level.waves.size())
        return AssetError{file, "enemiesPerwaves",
                          fmt::format("expected one total per wave ({}), not {}",
                                      level.waves.size(), level.enemiesPerWave.size())};
    // With 12 and 20 zombies held and totals of 12 and 18 listed, the error names
    // enemiesPerwaves[1]: expected 20, not 18.
    for (std::size_t w = 0; w < held.size(); ++w) {
        if (level.enemiesPerWave[w] != held[w])
            return AssetError{file, fmt::format("enemiesPerwaves[{}]", w),
                              fmt::format("expected {}, what the rings of wave {} hold, not {}",
                                          held[w], w, level.enemiesPerWave[w])};
    }
    return held;
}

}  // namespace rr
