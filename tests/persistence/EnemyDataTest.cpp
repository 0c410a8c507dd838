/*
 * Checks how the zombies in the field travel as JSON text between their controller, the save slot
 * and the store. A snapshot turns the controller's list into the slot's text, and a save writes
 * the text the slot holds at that moment. Since a focus report reaches the save first and the
 * snapshot second, the store is one report behind the slot. Loading the slot sends the record the
 * other way, to the enemy controller, and a field loaded as new empties it.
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

// What the slot holds after a new level: the member is there with an empty list, not left out.
constexpr const char* kEmptyText = R"({"enemiesInField":[]})";

// The save container and the enemy side of the enemy container, built in the composition
// order, so that the save hears every focus report before the snapshot does.
class EnemyDataTest : public ::testing::Test {
  protected:
    EnemyDataTest() {
        // The save takes in the field controller as well, so it is given a small field before any
        // test runs.
        auto prop = std::make_shared<FieldProperty>(8, 8, 1.0f, Vec2(0, 0), Vec2(3.5f, 3.5f));
        field_.SetSaveFieldData(std::make_shared<FieldSaveData>(
            prop, CellsData({}, {}, RectangleLoop({2, 2}, {4, 4}), {})));
    }

    void FieldLoaded(bool isNew) { levels_.fieldLoaded.Raise(level_, isNew); }
    // The fallback text parses to a JSON null, so a missing key shows as a failed comparison and
    // not as a parse error.
    Json Stored() const { return Json::parse(store_.GetString("EnemiesData", "null")); }
    // Needs a text in the slot, so a snapshot, a load or a new level has to come first.
    Json InSlot() const { return Json::parse(*enemiesSlot_.text()); }

    RecordingStore store_;
    CapturingLog log_;
    test::ManualApplication app_;
    GameFocusController focus_{app_, log_};
    SaveFieldDataController field_{true, false, store_, log_};
    TrainSaveDataController trainSlot_{store_, log_};
    UpgradeSaveController upgradeSlot_{store_, log_};
    EnemySaveController enemiesSlot_{store_, log_};
    GameSaveController progress_{false, store_, log_};
    // Has to stay above enemyData_, because members are constructed in the order of their
    // declaration.
    SaveLoadController saveLoad_{field_,       progress_, trainSlot_, upgradeSlot_,
                                 enemiesSlot_, focus_,    store_,     log_};
    FakeLevelManager levels_;
    LevelData level_;
    test::ListEnemyController enemyController_;
    EnemyDataController enemyData_{enemyController_, enemiesSlot_, levels_, focus_, store_, log_};
    // The two records differ in their cells, 4 and 5, and in the boss flag, so a swapped pair
    // would show.
    RecordZombie walker_{EnemyInfo({4, 1}, Vec3(1, 0, 2), Vec3(0, 0, 0), 3, false)};
    RecordZombie boss_{EnemyInfo({5, 1}, Vec3(2, 0, 2), Vec3(0, 0, 1), 4, true)};
};

TEST_F(EnemyDataTest, FocusLossSavesTheEarlierTextThenSnapshotsAndThePauseWritesIt) {
    FieldLoaded(true);
    EXPECT_EQ(*enemiesSlot_.text(), kEmptyText);
    // Filled only after the field is loaded, so the slot still holds the empty text when the focus
    // is lost.
    enemyController_.list = {&walker_, &boss_};
    focus_.StartListening(true);

    app_.focus.Raise(false);

    EXPECT_EQ(store_.GetString("EnemiesData", ""), kEmptyText);
    const Json snapshot = InSlot();
    ASSERT_EQ(snapshot["enemiesInField"].size(), 2u);
    EXPECT_EQ(snapshot["enemiesInField"][0]["index"]["x"], 4);
    EXPECT_EQ(snapshot["enemiesInField"][1]["index"]["x"], 5);

    // The move between the two reports tells the snapshots apart: the pause stores the earlier
    // one, with x at 1, and then leaves x at 1.5 in the slot.
    walker_.info.pose = Vec3(1.5f, 0.0f, 2.0f);
    app_.paused.Raise(true);

    EXPECT_EQ(Stored(), snapshot);
    EXPECT_EQ(InSlot()["enemiesInField"][0]["pose"]["x"], 1.5f);
}

TEST_F(EnemyDataTest, SnapshotTextKeepsMemberOrderAndABooleanBossFlag) {
    enemyController_.list = {&boss_};
    // Called directly, with no focus report, so the slot gets a snapshot and no save runs.
    enemyData_.UpdateData();

    const Json entry = InSlot()["enemiesInField"][0];
    std::vector<std::string> names;
    for (const auto& [name, value] : entry.items())
        names.push_back(name);
    // This order is not alphabetical, so the check also relies on Json keeping its members as they
    // were inserted.
    EXPECT_EQ(names, (std::vector<std::string>{"index", "pose", "endPose", "fakeWave", "isboss"}));
    EXPECT_TRUE(entry["isboss"].is_boolean());
    EXPECT_TRUE(entry["index"].contains("magnitude"));
    EXPECT_EQ(entry["endPose"], Json::parse(R"({"x":0.0,"y":0.0,"z":1.0})"));
}

TEST_F(EnemyDataTest, LoadedRecordReachesTheEnemiesAndLastsUntilANewLevel) {
    enemyController_.list = {&walker_, &boss_};
    enemyData_.UpdateData();
    // Put into the store by hand, which keeps the other slots and the field out of this test.
    store_.SetString("EnemiesData", *enemiesSlot_.text());
    const std::string stored = *enemiesSlot_.text();

    EnemySaveController slot{store_, log_};
    test::ListEnemyController resumed;
    FakeLevelManager resumedLevels;
    EnemyDataController resumedData{resumed, slot, resumedLevels, focus_, store_, log_};
    // The data controller has to exist by now, because loading is what passes the record on to the
    // enemies.
    slot.Load();

    ASSERT_NE(resumed.loaded, nullptr);
    ASSERT_EQ(resumed.loaded->enemiesInField.size(), 2u);
    EXPECT_EQ(resumed.loaded->enemiesInField[1], boss_.info);
    // A field that is resumed, not new, leaves both the text and the record alone.
    resumedLevels.fieldLoaded.Raise(level_, false);
    EXPECT_EQ(*slot.text(), stored);
    EXPECT_EQ(resumedData.EnemiesData().enemiesInField.size(), 2u);

    // A new level empties the very record the enemy controller would put back.
    resumedLevels.fieldLoaded.Raise(level_, true);
    EXPECT_TRUE(resumed.loaded->enemiesInField.empty());
    EXPECT_EQ(*slot.text(), kEmptyText);
}

TEST_F(EnemyDataTest, RecordOfAnotherShapeIsKeptAsideAndCountsAsAbsent) {
    // Valid JSON of the wrong shape: the flag is a text, and the poses are missing.
    const std::string text = R"({"enemiesInField":[{"index":{"x":1,"y":1},"isboss":"yes"}]})";
    store_.SetString("EnemiesData", text);
    // Drops earlier lines, so that the count below covers this load alone.
    log_.Clear();

    enemiesSlot_.Load();

    EXPECT_EQ(enemyController_.loaded, nullptr);
    EXPECT_EQ(log_.ErrorCount(), 1u);
    EXPECT_NE(log_.lines.back().text.find("EnemiesData"), std::string::npos);
    EXPECT_EQ(store_.GetString("EnemiesData.corrupt", ""), text);
    EXPECT_TRUE(enemyData_.EnemiesData().enemiesInField.empty());
}

}  // namespace
}  // namespace rr
