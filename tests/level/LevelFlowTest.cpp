/*
 * Plays levels through the test rig and checks how they start, save, resume and follow one
 * another. A case prepares a store and builds a rig on it; one that watches the start subscribes
 * before it calls Start, since the events are raised during that call. The store outlives the rig,
 * so a second rig on the same store stands for a restarted game. What the second one knows of the
 * field, the level number and the round has come through the saved keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/MemoryKeyValueStore.h"
#include "field/FieldSaveData.h"
#include "support/LevelRig.h"
#include "support/RecordingStore.h"
#include "support/TestLevels.h"

namespace rr {
namespace {

// The loops differ in length: 4 x 4 cells make 12 rails and 6 x 4 make 16, so a count of 12 also
// shows that the first level was built.
std::vector<LevelData> TwoLevels() {
    return {MakeRectLevel("first", 12, 12, {4, 4}, {7, 7}),
            MakeRectLevel("second", 14, 10, {3, 3}, {8, 6}, LevelZoneType::Desert)};
}

// Every rail's next rail names it as previous, and the walk from any rail comes back.
void ExpectClosedLoop(const IRailManager& rails, std::size_t expected) {
    // A failure here leaves only this helper, and the calling test goes on. With an expected count
    // above zero it also ensures that begin() below names a rail.
    ASSERT_EQ(rails.railsCollection().size(), expected);
    for (const auto& [index, rail] : rails.railsCollection()) {
        ASSERT_NE(rail->NextRail(), nullptr);
        EXPECT_EQ(rail->NextRail()->PrevRail(), rail.get());
    }
    const IRailData* start = rails.railsCollection().begin()->second.get();
    const IRailData* at = start->NextRail();
    std::size_t steps = 1;
    // The links could form two smaller loops and still pass the neighbour check; the walk then
    // comes back too early and the count is short. The bound ends a walk that never meets its
    // start, with steps at expected + 1.
    while (at != start && steps <= expected) {
        at = at->NextRail();
        ++steps;
    }
    EXPECT_EQ(steps, expected);
}

// A new level's start lands in one save after the level is built, never piece by piece.
TEST(LevelFlowTest, NewGameStoresItsWholeStartOnceBuiltAndRaisesTheEventsInOrder) {
    RecordingStore store;
    LevelRig rig(store, TwoLevels());
    std::vector<std::string> trace;
    rig.levels.OnLevelStartLoad().Subscribe(
        [&](bool newLevel) { trace.push_back(newLevel ? "start new" : "start"); });
    // Notes during the grid event whether the field's key is there, which shows a save made before
    // the level was complete.
    rig.field.gridCreator->onGridCreated().Subscribe([&](const GridData&) {
        trace.push_back(store.HasKey("fieldProgress") ? "grid, field stored"
                                                      : "grid, field missing");
    });
    rig.levels.OnFieldLoaded().Subscribe(
        [&](const LevelData& l, bool) { trace.push_back("field " + l.levelId); });
    rig.levels.OnLevelLoaded().Subscribe([&] {
        trace.push_back(store.written.empty() ? "loaded, nothing saved" : "loaded, saved");
    });
    rig.Start();
    EXPECT_TRUE(rig.saves.saveLoadController->IsNewGame());
    // The whole list is compared, so an event raised twice or out of turn fails too.
    EXPECT_EQ(trace, (std::vector<std::string>{"start new", "grid, field missing", "field first",
                                               "loaded, nothing saved"}));
    // Order and repeats count here as well: "SaveVersion" has to come last, after the data it
    // belongs to.
    EXPECT_EQ(store.written,
              (std::vector<std::string>{"UpgradeData", "EnemiesData", "TrainData", "currency",
                                        "Level", "Wave", "Tutor", "fieldProgress", "SaveVersion"}));
    ExpectClosedLoop(*rig.field.railManager, 12);
    EXPECT_TRUE(rig.focus.IsListening());
}

TEST(LevelFlowTest, ASavedFieldResumesAsSaved) {
    MemoryKeyValueStore store;
    {
        LevelRig rig(store, TwoLevels());
        rig.Start();
        auto& borders = rig.saves.saveFieldController->SaveFieldData()->cellsData.borders;
        ASSERT_FALSE(borders.empty());
        // The edit goes into the live data that SaveGame writes, so the count has to come back
        // through the stored text.
        borders.front().enemyCount = 3;
        rig.saves.saveLoadController->SaveGame();
    }
    const std::string saved = store.GetString("fieldProgress");
    LevelRig again(store, TwoLevels());
    again.Start();
    EXPECT_FALSE(again.saves.saveLoadController->IsNewGame());
    ExpectClosedLoop(*again.field.railManager, 12);
    EXPECT_EQ(
        again.saves.saveFieldController->SaveFieldData()->cellsData.borders.front().enemyCount, 3);
    // Writing the resumed field out again must give the stored text exactly, so a value changed on
    // loading would show.
    EXPECT_EQ(SerializeFieldSaveData(*again.saves.saveFieldController->SaveFieldData()), saved);
}

TEST(LevelFlowTest, LevelNumbersPastTheListWrapRound) {
    struct Case {
        int stored;
        // Index of the level expected to be played: with two levels, 2 gives 2 % 2 = 0 and 3 gives
        // 3 % 2 = 1.
        int zone;
    };
    // A negative stored level is damage: it is kept aside and the game starts at the first.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 0}, Case{3, 1}, Case{-1, 0}}) {
        SCOPED_TRACE(c.stored);
        MemoryKeyValueStore store;
        store.SetInt("Level", c.stored);
        LevelRig rig(store, TwoLevels());
        std::string played;
        // Takes the id of the level really built, so that a right index with the wrong level still
        // fails.
        rig.levels.OnFieldLoaded().Subscribe([&](const LevelData& l, bool) { played = l.levelId; });
        rig.Start();
        EXPECT_EQ(rig.levels.zoneLevelCount(), c.zone);
        EXPECT_EQ(played, c.zone == 0 ? "first" : "second");
    }
    // After the last asset the stored level is the asset index, 0.
    MemoryKeyValueStore store;
    store.SetInt("Level", 1);
    LevelRig rig(store, TwoLevels());
    rig.Start();
    rig.levels.NextLevel();
    // The running number is not wrapped: it goes from 1 to 2 although the list ends at index 1.
    EXPECT_EQ(rig.levels.currentLevel(), 2);
    EXPECT_EQ(rig.saves.gameDataSaveManager->levelValue(), 0);
}

TEST(LevelFlowTest, EachStartAgainFromTheFirstLevelCountsARoundThatSurvivesARestart) {
    RecordingStore store;
    {
        LevelRig rig(store, TwoLevels());
        rig.Start();
        rig.saves.saveLoadController->SaveGame();
        EXPECT_FALSE(store.HasKey("Round")) << "a first round's save is as it always was";

        std::vector<int> roundsAtStart;
        // Subscribed after Start, so the list holds the five starts below and not the first one.
        rig.levels.OnLevelStartLoad().Subscribe(
            [&](bool) { roundsAtStart.push_back(rig.levels.currentRound()); });
        for (int i = 0; i < 5; ++i)
            rig.levels.NextLevel();
        // Levels 2, 1 (round 2), 2, 1 (round 3), 2; the round is known when the start begins.
        EXPECT_EQ(roundsAtStart, (std::vector<int>{0, 1, 1, 2, 2}));
        EXPECT_EQ(rig.levels.levelCount(), 2);
        // Five steps from index 0 over two levels: 5 = 2 * 2 + 1, which means two rounds and index
        // 1.
        EXPECT_EQ(rig.levels.zoneLevelCount(), 1);
        rig.saves.saveLoadController->SaveGame();
    }
    // The fallback of -1 makes a missing key fail instead of passing for a stored number.
    EXPECT_EQ(store.GetInt("Round", -1), 2);
    EXPECT_EQ(store.GetInt("Level", -1), 1);

    LevelRig again(store, TwoLevels());
    again.Start();
    EXPECT_EQ(again.levels.currentRound(), 2);
    EXPECT_EQ(again.levels.zoneLevelCount(), 1);
    // The resumed level is the last of the two, so one step wraps and takes the round from 2 to 3.
    again.levels.NextLevel();
    EXPECT_EQ(again.levels.currentRound(), 3);
}

TEST(LevelFlowTest, AFocusLossWhileALevelIsBuiltSavesNothing) {
    RecordingStore store;
    {
        LevelRig first(store, TwoLevels());
        first.Start();
        first.saves.saveLoadController->SaveGame();
    }
    LevelRig rig(store, TwoLevels());
    rig.levels.OnFieldLoaded().Subscribe([&](const LevelData&, bool) {
        // Drops whatever was written up to here, so that only the two reports below can add to the
        // list. Both are tried because either can lead to a save.
        store.written.clear();
        rig.focus.OnApplicationFocus(false);
        rig.focus.OnApplicationPause(true);
        EXPECT_TRUE(store.written.empty());
    });
    rig.Start();
    // Emptied again, since writes made during the rest of the start would let the last check pass
    // without a save.
    store.written.clear();
    rig.focus.OnApplicationFocus(false);  // listening again once loaded
    EXPECT_FALSE(store.written.empty());
}

}  // namespace
}  // namespace rr
