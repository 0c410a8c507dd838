/*
 * Checks that the level validator accepts a sound level and refuses broken ones with an error that
 * names the file and the member at fault. Each case edits the field, start and level structures of
 * one sound level; the first two are then serialized into the level's text members, which is the
 * form the validator reads. A second test damages the text itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "field/FieldSaveData.h"
#include "field/LevelStartData.h"
#include "level/LevelAssetValidator.h"
#include "level/RectangleLoop.h"

namespace rr {
namespace {

// A 10 x 10 level with a 4 x 4 start loop, changed by each case.
struct LevelCase {
    const char* name;
    std::function<void(FieldSaveData&, LevelStartData&, LevelData&)> change;
    const char* expectedMember;  // nullptr: accepted
    const char* expectedWords;
};

LevelData MakeLevel(
    const std::function<void(FieldSaveData&, LevelStartData&, LevelData&)>& change) {
    auto prop = std::make_shared<FieldProperty>(10, 10, 1.0f, Vec2(-0.5f, -0.5f), Vec2(4.5f, 4.5f));
    // Corners (3, 3) and (6, 6) give a loop of 12 rails with three cells free on each side, so the
    // unchanged level stays clear of the edge.
    FieldSaveData field(prop, CellsData({}, {}, RectangleLoop({3, 3}, {6, 6}), {}));
    LevelStartData start;
    start.startTrainCell = {3, 4};
    start.startWavePositions = {{3, 4}, {3, 5}};
    LevelData level;
    level.waves = {WaveData{1, 2}};
    level.enemiesPerWave = {24};
    // Must come before the two serializations: an edit of the field or the start made after them
    // would never reach the level's texts.
    change(field, start, level);
    level.saveFieldData = SerializeFieldSaveData(field);
    level.startBorderData = SerializeLevelStartData(start);
    return level;
}

TEST(LevelAssetValidatorTest, RefusesBrokenLevelsByName) {
    const LevelCase cases[] = {
        {"sound", [](FieldSaveData&, LevelStartData&, LevelData&) {}, nullptr, ""},
        {"open loop",
         [](FieldSaveData& f, LevelStartData&, LevelData&) { f.cellsData.rails.pop_back(); },
         "saveFieldData", "not closed"},
        {"reversed travel",
         [](FieldSaveData& f, LevelStartData&, LevelData&) {
             // Swapping both links of each rail keeps the loop closed, so that only its direction
             // is wrong.
             for (auto& r : f.cellsData.rails)
                 std::swap(r.nextNeighborIndex, r.prevNeighborIndex);
         },
         "saveFieldData", "wrong way round"},
        {"loop on the edge",
         [](FieldSaveData& f, LevelStartData& s, LevelData&) {
             // The loop now runs along column 0. The train cell moves to (0, 4), which is one of
             // its rails.
             f.cellsData.rails = RectangleLoop({0, 3}, {3, 6});
             s.startTrainCell = {0, 4};
             s.startWavePositions = {};
         },
         "saveFieldData", "edge"},
        {"start cell on the edge",
         [](FieldSaveData&, LevelStartData& s, LevelData&) {
             // The two start cells already there stay; a single cell at the edge is enough for a
             // refusal.
             s.startWavePositions.push_back({0, 4});
         },
         "startborderData.StartWavePositions", "edge"},
        {"train off the loop",
         [](FieldSaveData&, LevelStartData& s, LevelData&) {
             // The rails run along rows and columns 3 and 6, so (4, 4) is a cell inside the loop
             // and not on it.
             s.startTrainCell = {4, 4};
         },
         "startborderData.startTraincell", "rail"},
        {"no wave", [](FieldSaveData&, LevelStartData&, LevelData& l) { l.waves.clear(); }, "waves",
         "at least one"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = LevelAssetValidator::Validate("levels/test.json", MakeLevel(c.change));
        if (!c.expectedMember) {
            EXPECT_TRUE(result.ok()) << result.error().Message();
            continue;
        }
        // Ends the whole test on failure, because the checks below read the error.
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error().file, "levels/test.json");
        EXPECT_EQ(result.error().member, c.expectedMember);
        EXPECT_NE(result.error().Message().find(c.expectedWords), std::string::npos)
            << result.error().Message();
    }
}

TEST(LevelAssetValidatorTest, UnparsableFieldTextIsRefused) {
    LevelData level = MakeLevel([](FieldSaveData&, LevelStartData&, LevelData&) {});
    // Stops after a member's colon, so the JSON parser itself fails; the error still names the
    // level member that held the text.
    level.saveFieldData = "{\"fieldProperty\": ";
    const auto result = LevelAssetValidator::Validate("levels/a.json", level);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().member, "saveFieldData");
}

}  // namespace
}  // namespace rr
