/*
 * Follows enemy records from the live list to the stored text and back. EnemyDataController turns
 * the enemy controller's list into JSON text in the enemies slot, the save copies that text to the
 * store, and loading the slot hands the parsed record to the enemy controller. The tests drive
 * this by raising the events of a fake level manager and a hand-driven application. A focus loss
 * stores the slot's earlier text and only then refreshes it, so the fresh snapshot reaches the
 * store with the next report, such as a pause.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/CapturingLog.h"
#include "field/SaveFieldDataController.h"
#include "frame/GameFocusController.h"
#include "level/RectangleLoop.h"
#include "persistence/EnemyDataController.h"
#include "persistence/GameSaveController.h"
#include "persistence/SaveLoadController.h"
#include "persistence/StringSaveSlot.h"
#include "support/FakeLevelManager.h"
#include "support/RecordingStore.h"
#include "support/UpgradeFakes.h"

namespace rr {
namespace {

using test::RecordZombie;

// Compared as text, so spacing counts as well as content.
constexpr const char* kEmptyText = R"({"enemiesInField":[]})";

// The save container and the enemy side of the enemy container, built in the composition
// order, so that the save hears every focus report before the snapshot does.
class EnemyDataTest : public ::testing::Test {
  protected:
    EnemyDataTest() {
        auto prop = std::make_shared<FieldProperty>(8, 8, 1.0f, Vec2(0, 0), Vec2(3.5f, 3.5f));
        field.SetSaveFieldData(std::make_shared<FieldSaveData>(
            prop, CellsData({}, {}, RectangleLoop({2, 2}, {4, 4}), {})));
    }

    void FieldLoaded(bool isNew) { levels.fieldLoaded.Raise(level, isNew); }
    // An absent key parses as JSON null and fails a comparison cleanly, where text that is not
    // JSON would make the parser throw.
    Json Stored() const { return Json::parse(store.GetString("EnemiesData", "null")); }
    // Needs a slot that already holds text, because the optional is dereferenced unchecked.
    Json InSlot() const { return Json::parse(*enemiesSlot.text()); }

    RecordingStore store;
    CapturingLog log;
    test::ManualApplication app;
    GameFocusController focus{app, log};
    SaveFieldDataController field{true, false, store, log};
    TrainSaveDataController trainSlot{store, log};
    UpgradeSaveController upgradeSlot{store, log};
    EnemySaveController enemiesSlot{store, log};
    GameSaveController progress{false, store, log};
    SaveLoadController saveLoad{field,       progress, trainSlot, upgradeSlot,
                                enemiesSlot, focus,    store,     log};
    FakeLevelManager levels;
    LevelData level;
    test::ListEnemyController enemyController;
    // Members are built in declaration order, so this one subscribes to focus after saveLoad.
    // Moved above it, the snapshot would be taken first and the focus loss would store the new
    // enemies at once.
    EnemyDataController enemyData{enemyController, enemiesSlot, levels, focus, store, log};
    // The index x values, 4 here and 5 for the boss, are how the tests tell the two entries apart.
    RecordZombie walker{EnemyInfo({4, 1}, Vec3(1, 0, 2), Vec3(0, 0, 0), 3, false)};
    RecordZombie boss{EnemyInfo({5, 1}, Vec3(2, 0, 2), Vec3(0, 0, 1), 4, true)};
};

TEST_F(EnemyDataTest, FocusLossSavesTheEarlierTextThenSnapshotsAndThePauseWritesIt) {
    FieldLoaded(true);
    EXPECT_EQ(*enemiesSlot.text(), kEmptyText);
    enemyController.list = {&walker, &boss};
    focus.StartListening(true);

    app.focus.Raise(false);

    EXPECT_EQ(store.GetString("EnemiesData", ""), kEmptyText);
    // Parsed into a copy now, because the pause below replaces the slot's text with a newer
    // snapshot.
    const Json snapshot = InSlot();
    ASSERT_EQ(snapshot["enemiesInField"].size(), 2u);
    EXPECT_EQ(snapshot["enemiesInField"][0]["index"]["x"], 4);
    EXPECT_EQ(snapshot["enemiesInField"][1]["index"]["x"], 5);

    // Moving the walker between the two reports separates the texts: the store receives the
    // snapshot with x at 1, and the slot ends with x at 1.5.
    walker.info.pose = Vec3(1.5f, 0.0f, 2.0f);
    app.paused.Raise(true);

    EXPECT_EQ(Stored(), snapshot);
    EXPECT_EQ(InSlot()["enemiesInField"][0]["pose"]["x"], 1.5f);
}

TEST_F(EnemyDataTest, SnapshotTextKeepsMemberOrderAndABooleanBossFlag) {
    enemyController.list = {&boss};
    enemyData.UpdateData();

    const Json entry = InSlot()["enemiesInField"][0];
    std::vector<std::string> names;
    // The expected order is not alphabetical, so this holds only while Json keeps members in the
    // order they were added; a sorting type would put endPose first.
    for (const auto& [name, value] : entry.items())
        names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"index", "pose", "endPose", "fakeWave", "isboss"}));
    EXPECT_TRUE(entry["isboss"].is_boolean());
    EXPECT_TRUE(entry["index"].contains("magnitude"));
    EXPECT_EQ(entry["endPose"], Json::parse(R"({"x":0.0,"y":0.0,"z":1.0})"));
}

TEST_F(EnemyDataTest, LoadedRecordReachesTheEnemiesAndLastsUntilANewLevel) {
    enemyController.list = {&walker, &boss};
    enemyData.UpdateData();
    // Puts the text in the store by hand, so the test covers loading without a full save.
    store.SetString("EnemiesData", *enemiesSlot.text());
    const std::string stored = *enemiesSlot.text();

    EnemySaveController slot{store, log};
    test::ListEnemyController resumed;
    FakeLevelManager resumedLevels;
    // Built before slot.Load(), because the record is passed on by the load event and a later
    // listener would miss it.
    EnemyDataController resumedData{resumed, slot, resumedLevels, focus, store, log};
    slot.Load();

    ASSERT_NE(resumed.loaded, nullptr);
    ASSERT_EQ(resumed.loaded->enemiesInField.size(), 2u);
    EXPECT_EQ(resumed.loaded->enemiesInField[1], boss.info);
    // A resumed level leaves the loaded text and record as they are.
    resumedLevels.fieldLoaded.Raise(level, false);
    EXPECT_EQ(*slot.text(), stored);
    EXPECT_EQ(resumedData.EnemiesData().enemiesInField.size(), 2u);

    // A new level empties the very record the enemy controller would put back.
    resumedLevels.fieldLoaded.Raise(level, true);
    EXPECT_TRUE(resumed.loaded->enemiesInField.empty());
    EXPECT_EQ(*slot.text(), kEmptyText);
}

TEST_F(EnemyDataTest, RecordOfAnotherShapeIsKeptAsideAndCountsAsAbsent) {
    const std::string text = R"({"enemiesInField":[{"index":{"x":1,"y":1},"isboss":"yes"}]})";
    store.SetString("EnemiesData", text);
    // Clears what the fixture may have logged, so the count of one below belongs to the load.
    log.Clear();

    enemiesSlot.Load();

    EXPECT_EQ(enemyController.loaded, nullptr);
    EXPECT_EQ(log.ErrorCount(), 1u);
    EXPECT_NE(log.lines.back().text.find("EnemiesData"), std::string::npos);
    EXPECT_EQ(store.GetString("EnemiesData.corrupt", ""), text);
    EXPECT_TRUE(enemyData.EnemiesData().enemiesInField.empty());
}

}  // namespace
}  // namespace rr
