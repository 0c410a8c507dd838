/*
 * Follows train and upgrade data from the store into the slots, on to movement, carriages and
 * speed, and back. The slots are loaded first; the field-loaded event then either replaces their
 * texts with start texts for a new level or rebuilds the train from what they hold. After that,
 * rail changes and upgrades go to the slots, and the train record reaches the store only when its
 * slot is saved. Store, slot text and live objects can therefore differ at a given moment, and the
 * tests check them separately.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/CurrencyManager.h"
#include "economy/SpeedUpgradeManager.h"
#include "engine/CapturingLog.h"
#include "engine/MemoryKeyValueStore.h"
#include "field/SaveStartLevelDataController.h"
#include "frame/GameFocusController.h"
#include "persistence/GameSaveController.h"
#include "persistence/StringSaveSlot.h"
#include "persistence/TrainDataController.h"
#include "persistence/TrainDataManager.h"
#include "rails/RailInfo.h"
#include "support/FakeLevelManager.h"
#include "support/UpgradeFakes.h"
#include "train/TrainCarriageController.h"

namespace rr {
namespace {

using test::LevelCarriageFabric;
using test::Levels;
using Lv = std::vector<std::int32_t>;

// These are compared as text, so member order and number format count. The pose is the fixture's
// start cell, and its magnitude follows from it: 3*3 + 4*4 = 25, root 5.0.
constexpr const char* kNewTrainText =
    R"({"carrages":[],"trainPose":{"x":3,"y":4,"magnitude":5.0},"t":0.5})";
constexpr const char* kNewUpgradeText = R"({"stats":{"Add":0,"Merge":0,"Speed":0,"Damage":0}})";

// The train container's save side: both slots, the controller, the manager and a speed
// upgrade, in the composition order, over the real carriage list.
class TrainDataTest : public ::testing::Test {
  protected:
    // The body runs after all members are constructed, so controller_ and speed_ already exist
    // when these values are set. They only need to be in place before FieldLoaded.
    TrainDataTest() {
        auto startData = std::make_shared<LevelStartData>();
        startData->startTrainCell = Int2{3, 4};
        start_.SetLevelStartData(startData);
        balance_.startPriceSpeed = 10.0f;
        balance_.startSpeed = 1.0f;
        balance_.multiplySpeedPerUpgrade = 0.5f;
    }

    // Call this before FieldLoaded when a test has stored texts: it brings them into the slots,
    // and the event then works from the slots. It builds no train by itself.
    void Load() {
        trainSlot_.Load();
        upgradeSlot_.Load();
    }
    // True takes the new-level path and overwrites the slot texts; false resumes from them.
    void FieldLoaded(bool newLevel) { levels_.fieldLoaded.Raise(level_, newLevel); }

    // Members are constructed in the order declared, and later ones are handed earlier ones: the
    // controller gets the slots, the manager gets the controller, and the speed upgrade gets the
    // manager. Moving one above something it takes would pass an object that is not yet built.
    MemoryKeyValueStore store_;
    CapturingLog log_;
    test::ManualApplication app_;
    GameFocusController focus_{app_, log_};
    GameSaveController progress_{false, store_, log_};
    FakeLevelManager levels_;
    LevelData level_;
    CurrencyManager gold_{progress_, levels_};
    SaveStartLevelDataController start_;
    TrainSaveDataController trainSlot_{store_, log_};
    UpgradeSaveController upgradeSlot_{store_, log_};
    BalanceData balance_;
    TrainDataController controller_{levels_, start_, trainSlot_, upgradeSlot_,
                                    focus_,  store_, log_};
    test::RecordingMovement movement_;
    LevelCarriageFabric fabric_;
    TrainCarriageController carriages_{fabric_};
    TrainDataManager manager_{controller_, movement_, carriages_};
    SpeedUpgradeManager speed_{movement_, gold_, manager_, balance_, log_};
};

TEST_F(TrainDataTest, NewLevelWritesStartTextsBeforeTheTrainAndUpgradesAreBuilt) {
    // The old save differs from the start texts in every value, so anything left over from it
    // would show.
    store_.SetString("TrainData", R"({"carrages":[5,4],"trainPose":{"x":1,"y":1},"t":0.9})");
    store_.SetString("UpgradeData", R"({"stats":{"Add":2,"Merge":1,"Speed":7,"Damage":3}})");
    Load();
    std::vector<std::string> seen;
    // Reads both slots at the moment the stats are announced. Checking only after FieldLoaded
    // would also pass if the start texts were written too late, after the upgrades had been built
    // from the old ones.
    controller_.CreateStats().Subscribe([&](const UpgradeSaveData&) {
        seen.push_back(*trainSlot_.text());
        seen.push_back(*upgradeSlot_.text());
    });

    FieldLoaded(true);

    EXPECT_EQ(seen, (std::vector<std::string>{kNewTrainText, kNewUpgradeText}));
    EXPECT_EQ(*trainSlot_.text(), kNewTrainText);
    EXPECT_EQ(*upgradeSlot_.text(), kNewUpgradeText);
    ASSERT_EQ(movement_.setups.size(), 1u);
    EXPECT_EQ(movement_.setups[0].trainPose, (Int2{3, 4}));
    EXPECT_EQ(movement_.setups[0].t, 0.5f);
    // The start text lists no carriages, yet the train is built with one of level 0.
    EXPECT_EQ(Levels(carriages_.Carriages()), Lv{0});
    EXPECT_EQ(speed_.Level(), 0);
    EXPECT_EQ(movement_.speed, 1.0f);
    // Starting a level changes only the slots. The old save stays in the store because nothing has
    // been saved yet.
    EXPECT_EQ(store_.GetString("TrainData", ""),
              R"({"carrages":[5,4],"trainPose":{"x":1,"y":1},"t":0.9})");
}

TEST_F(TrainDataTest, ResumedLevelRestoresWithoutWritingTheStatsBack) {
    // Spaced and partial, so any rewrite of the text would show.
    const std::string upgradeText = R"({ "stats": { "Speed": 3 } })";
    const std::string trainText = R"({"carrages":[2,1],"trainPose":{"x":1,"y":0},"t":0.25})";
    store_.SetString("TrainData", trainText);
    store_.SetString("UpgradeData", upgradeText);
    Load();
    std::vector<std::pair<StatType, std::int32_t>> loaded;
    // The stats are announced while FieldLoaded runs, so the subscription has to come first.
    manager_.onStatLoaded().Subscribe(
        [&](StatType type, std::int32_t lvl) { loaded.emplace_back(type, lvl); });

    FieldLoaded(false);

    // The stored text names only Speed, but all four stats are announced, the missing ones as
    // level 0.
    EXPECT_EQ(loaded, (std::vector<std::pair<StatType, std::int32_t>>{{StatType::Add, 0},
                                                                      {StatType::Merge, 0},
                                                                      {StatType::Speed, 3},
                                                                      {StatType::Damage, 0}}));
    EXPECT_EQ(speed_.Level(), 3);
    // Start speed 1.0 plus three upgrades of 0.5 each gives 2.5.
    EXPECT_EQ(movement_.speed, 2.5f);
    // The missing stats were filled in memory only. A write triggered by the restore would have
    // lost the spacing and added the zeros.
    EXPECT_EQ(*upgradeSlot_.text(), upgradeText);
    EXPECT_EQ(*trainSlot_.text(), trainText);
    ASSERT_EQ(movement_.setups.size(), 1u);
    EXPECT_EQ(movement_.setups[0].trainPose, (Int2{1, 0}));
    EXPECT_EQ(movement_.setups[0].t, 0.25f);
    EXPECT_EQ(Levels(carriages_.Carriages()), (Lv{2, 1}));

    // After the restore every change is handed to the slot.
    gold_.SetCurrency(CurrencyType::Gold, 100);
    // The gold set above pays for this upgrade, which takes Speed from 3 to 4. The slot now gets
    // the full record, including the zeros that the loaded text left out.
    speed_.Upgrade();
    EXPECT_EQ(*upgradeSlot_.text(), R"({"stats":{"Add":0,"Merge":0,"Speed":4,"Damage":0}})");
}

TEST_F(TrainDataTest, RailChangesSnapshotOnlyAfterTheTrainIsBuilt) {
    Random random;
    RailInfo rail(Int2{6, 2}, Vec3(6.0f, 0.0f, 2.0f), random);
    // Places the head before the event is raised, because the snapshot takes t from the head and
    // the cell from the rail.
    movement_.head.SetupPosition(&rail, 0.75f);

    // No train exists yet, so this change must not be recorded; a snapshot taken now would have no
    // carriages to describe.
    movement_.head.railChange.Raise(&rail);
    EXPECT_FALSE(trainSlot_.text().has_value());

    store_.SetString("TrainData", R"({"carrages":[3,1,1],"trainPose":{"x":6,"y":2},"t":0.1})");
    Load();
    FieldLoaded(false);
    movement_.head.railChange.Raise(&rail);

    // The carriages come from the built train, while pose and t replace the stored values. The
    // magnitude is the root of 36 + 4 as a float, printed with the digits of a double.
    EXPECT_EQ(
        *trainSlot_.text(),
        R"({"carrages":[3,1,1],"trainPose":{"x":6,"y":2,"magnitude":6.324555397033691},"t":0.75})");
    EXPECT_EQ(controller_.trainSaveData().carriages, (Lv{3, 1, 1}));
}

TEST_F(TrainDataTest, ASaveWritesTheRecordOfTheLastRailChangeAndNothingBefore) {
    Random random;
    RailInfo first(Int2{6, 2}, Vec3(6.0f, 0.0f, 2.0f), random);
    RailInfo second(Int2{7, 2}, Vec3(7.0f, 0.0f, 2.0f), random);
    store_.SetString("TrainData", R"({"carrages":[2],"trainPose":{"x":6,"y":2},"t":0.1})");
    Load();
    FieldLoaded(false);

    // Two rail changes precede a single save, so only the second, at cell 7,2 with t 0.5, may
    // reach the store.
    movement_.head.SetupPosition(&first, 0.25f);
    movement_.head.railChange.Raise(&first);
    movement_.head.SetupPosition(&second, 0.5f);
    movement_.head.railChange.Raise(&second);
    // Between saves the store keeps the loaded text.
    EXPECT_EQ(store_.GetString("TrainData", ""),
              R"({"carrages":[2],"trainPose":{"x":6,"y":2},"t":0.1})");

    trainSlot_.Save();
    EXPECT_EQ(
        store_.GetString("TrainData", ""),
        R"({"carrages":[2],"trainPose":{"x":7,"y":2,"magnitude":7.280109882354736},"t":0.5})");
    // A text handed to the slot replaces the pending record.
    trainSlot_.UpdateData(kNewTrainText);
    trainSlot_.Save();
    EXPECT_EQ(store_.GetString("TrainData", ""), kNewTrainText);
}

TEST_F(TrainDataTest, RecordsOfAnotherShapeAreKeptAsideAndCountAsAbsent) {
    struct Case {
        const char* key;
        const char* text;
    };
    // Each text is well-formed JSON, so it passes the parser and fails only when the record is
    // read from it.
    const Case cases[] = {
        {"TrainData", R"({"carrages":"none"})"},
        {"TrainData", R"({"carrages":[1],"trainPose":[1,2]})"},
        {"UpgradeData", R"({"stats":[1,2]})"},
        {"UpgradeData", R"({"stats":{"Speed":"fast"}})"},
    };
    for (const Case& c : cases) {
        // Each case gets its own store, log, slots and controller, so the single expected error
        // cannot come from an earlier case.
        MemoryKeyValueStore freshStore;
        CapturingLog freshLog;
        FakeLevelManager freshLevels;
        TrainSaveDataController train{freshStore, freshLog};
        UpgradeSaveController upgrade{freshStore, freshLog};
        TrainDataController records{freshLevels, start_,     train,   upgrade,
                                    focus_,      freshStore, freshLog};
        freshStore.SetString(c.key, c.text);

        train.Load();
        // Both slots are loaded although only one key is stored. The count of one below therefore
        // also shows that an absent key logs nothing.
        upgrade.Load();

        EXPECT_EQ(freshLog.ErrorCount(), 1u) << c.text;
        EXPECT_NE(freshLog.lines.back().text.find(c.key), std::string::npos) << c.text;
        EXPECT_EQ(freshStore.GetString(std::string(c.key) + ".corrupt", ""), c.text);
        EXPECT_TRUE(records.trainSaveData().carriages.empty());
        EXPECT_EQ(records.trainSaveData().trainPose, (Int2{0, 0}));
        // at() throws on a missing entry, so this also requires the default record to contain
        // Speed.
        EXPECT_EQ(records.upgradeData().stats.at(StatType::Speed), 0);
    }
}

}  // namespace
}  // namespace rr
