/*
 * Checks the shipped level files, the level checker and the level generator against one another.
 * The shipped levels, read from the source tree, must pass the checker and must equal, character
 * for character, what their recipes generate once the measured par times are copied over. The
 * checker is then given damaged copies of the first shipped level and must name the member at
 * fault, and the generator must refuse recipes that differ from a good one in one member.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "LevelChecker.h"
#include "LevelGenerator.h"
#include "LevelRecipe.h"
#include "designer/DesignerData.h"
#include "field/FieldSaveData.h"

namespace rr {
namespace {

std::string Source(const std::string& path) {
    return std::string(RAILRING_SOURCE_DIR) + "/" + path;
}

// Reads in binary mode so that the text keeps its exact line ends for the comparisons with
// generated output. A file that cannot be opened fails the test but does not stop it, since the
// ASSERT macros cannot be used in a function that returns a value; the caller then gets an empty
// string.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> ShippedFiles() {
    const Json list = Json::parse(Read(Source("assets/levels.json")));
    return list.at("levels").get<std::vector<std::string>>();
}

TEST(LevelToolTest, EveryShippedLevelPassesTheCheck) {
    const std::vector<std::string> files = ShippedFiles();
    EXPECT_GE(files.size(), 6u);
    std::set<LevelZoneType> zones;
    for (const std::string& file : files) {
        const std::string text = Read(Source("assets/" + file));
        auto held = LevelChecker::Check(file, text);
        ASSERT_TRUE(held.ok()) << held.error().Message();
        zones.insert(DesignerData::ReadLevel(file, text).value().levelZoneType);
    }
    // The set drops repeats, so this asks for three different zone types, however many levels
    // share one.
    EXPECT_EQ(zones.size(), 3u);
}

TEST(LevelToolTest, ShippedLevelsAreWhatTheirRecipesMake) {
    const std::string listFile = "tools/levelgen/shipped_levels.json";
    auto shipped = ReadShippedLevels(listFile, Read(Source(listFile)));
    ASSERT_TRUE(shipped.ok()) << shipped.error().Message();
    const char* hint = "out of date: run `make levels` and commit the assets";
    for (const ShippedLevel& l : shipped.value()) {
        auto level = LevelGenerator::Generate(l.recipe);
        ASSERT_TRUE(level.ok()) << level.error().Message();
        // Inside the loop body this name hides the list of the same name. The loop has already
        // bound its range to that list, and the check after the loop uses the list again.
        const std::string shipped = Read(Source("assets/" + l.file));
        // The par times are measured by playing, not made from the recipe: every shipped level
        // has them, and the rest of its file is what the recipe makes.
        auto read = DesignerData::ReadLevel(l.file, shipped);
        ASSERT_TRUE(read.ok()) << read.error().Message();
        EXPECT_EQ(read.value().par.size(), 2u) << l.file << " has no par times: run `make par`";
        level.value().par = read.value().par;
        EXPECT_EQ(DesignerData::WriteLevel(level.value()), shipped) << l.file << " is " << hint;
    }
    EXPECT_EQ(WriteLevelList(shipped.value()), Read(Source("assets/levels.json")))
        << "assets/levels.json is " << hint;
}

LevelData FirstShipped() {
    const std::string file = ShippedFiles().front();
    return DesignerData::ReadLevel(file, Read(Source("assets/" + file))).value();
}

// The first shipped level with its field text changed by edit.
LevelData WithField(void (*edit)(FieldSaveData&)) {
    LevelData level = FirstShipped();
    // The field is text inside the level, so it is parsed, edited and written back. The edit is a
    // plain function pointer, so a lambda passed here cannot capture.
    FieldSaveDataParse field = ParseFieldSaveData(level.saveFieldData, "test");
    edit(*field.data);
    level.saveFieldData = SerializeFieldSaveData(*field.data);
    return level;
}

TEST(LevelToolTest, ABrokenLevelFailsTheCheckWithItsReason) {
    struct Case {
        const char* name;
        LevelData level;
        const char* member;
        const char* reason;
    };
    LevelData wrongTotal = FirstShipped();
    // One zombie more than the rings hold. Waves count from 0, so the second total is reported as
    // index 1.
    wrongTotal.enemiesPerWave[1] += 1;
    LevelData missingTotal = FirstShipped();
    missingTotal.enemiesPerWave.pop_back();
    LevelData noWaves = FirstShipped();
    noWaves.waves.clear();
    LevelData beyondGrid = FirstShipped();
    // As many rings as the grid is wide: the most the game takes, far past the grid's edge.
    beyondGrid.waves.push_back(WaveData{17, 1});
    beyondGrid.waves.push_back(WaveData{1, 1});
    beyondGrid.enemiesPerWave.push_back(0);
    beyondGrid.enemiesPerWave.push_back(0);
    const Case cases[] = {
        {"border records without zombies", WithField([](FieldSaveData& f) {
             for (BorderSaveData& b : f.cellsData.borders)
                 b.enemyCount = 0;
         }),
         "saveFieldData", "expected the first wave to hold zombies"},
        {"a total that is not what the rings hold", wrongTotal, "enemiesPerwaves[1]",
         "what the rings of wave 1 hold"},
        {"a wave without a total", missingTotal, "enemiesPerwaves", "one total per wave"},
        {"a wave whose rings lie off the grid", beyondGrid, "waves[4]", "hold none"},
        {"no wave at all", noWaves, "waves", "at least one wave"},
        {"an open loop", WithField([](FieldSaveData& f) { f.cellsData.rails.pop_back(); }),
         "saveFieldData", "not closed"},
    };
    for (const Case& c : cases) {
        // Each case is written out first because Check takes the text of a file, not a LevelData.
        const std::string text = DesignerData::WriteLevel(c.level);
        auto result = LevelChecker::Check("broken.json", text);
        ASSERT_FALSE(result.ok()) << c.name;
        EXPECT_EQ(result.error().file, "broken.json") << c.name;
        EXPECT_EQ(result.error().member, c.member) << c.name;
        EXPECT_NE(result.error().expected.find(c.reason), std::string::npos)
            << c.name << ": " << result.error().Message();
    }
}

TEST(LevelToolTest, TheGeneratorRefusesWhatCannotMakeAPlayableLevel) {
    LevelRecipe good;
    good.levelId = "made";
    good.gridSize = {9, 9};
    good.startMin = {3, 3};
    good.startMax = {5, 5};
    // The first ring round the 3 x 3 start block is the edge of a 5 x 5 square, 16 cells of 2
    // zombies, or 32; the second is the edge of a 7 x 7 square, 24 cells of 1.
    good.waves = {{1, 2}, {1, 1}};
    auto made = LevelGenerator::Generate(good);
    ASSERT_TRUE(made.ok()) << made.error().Message();
    // The border records carry the first wave's zombies, so the totals are the rings' own.
    EXPECT_EQ(made.value().enemiesPerWave, (std::vector<std::int32_t>{32, 24}));

    struct Case {
        LevelRecipe recipe;
        const char* member;
    };
    LevelRecipe edge = good;
    edge.startMin = {0, 3};
    LevelRecipe far = good;
    // The good recipe's rings reach out to the 7 x 7 square. This third ring takes the outermost
    // row of the 9 x 9 grid, so the fourth, waves[3], finds no cell.
    far.waves.push_back({1, 1});
    far.waves.push_back({1, 1});
    LevelRecipe empty = good;
    empty.waves[1].enemiesPerCell = 0;
    for (const Case& c : {Case{edge, "startMin"}, Case{far, "waves[3]"}, Case{empty, "waves"}}) {
        auto result = LevelGenerator::Generate(c.recipe);
        ASSERT_FALSE(result.ok()) << c.member;
        EXPECT_EQ(result.error().member, c.member) << result.error().Message();
    }
}

}  // namespace
}  // namespace rr
