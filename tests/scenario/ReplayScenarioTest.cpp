#include <string>

#include <gtest/gtest.h>

#include "engine/MemoryKeyValueStore.h"
#include "main/SaveDump.h"
#include "support/GameRig.h"
#include "support/TestLevels.h"

namespace rr {
namespace {

DesignerData TwoLevels() {
    return TestDesignerData({MakeRectLevel("a", 16, 16, {6, 6}, {10, 10}),
                             MakeRectLevel("b", 16, 16, {5, 5}, {11, 11})});
}

// The level list opened from the pause panel replays the finished first level through its row;
// a focus loss and the quit during the replay save nothing of it, and BACK on the replay's pause
// panel builds the saved game again where it was.
TEST(ReplayScenarioTest, AReplayFromTheLevelListLeavesTheSavedGameWhereItWas) {
    MemoryKeyValueStore store;
    // A game at its second level, the first one finished.
    store.SetInt("Level", 1);
    store.SetInt("Tutor", 1);
    GameRig rig(store, TwoLevels());
    rig.Start();
    rig.RunFrames(240);

    UiContainer* ui = rig.root->uiContainer;
    LevelListPanel& levels = *ui->levelListPanel;
    rig.Tap(*ui->pausePanel->pauseButton);
    ASSERT_TRUE(levels.levelsButton->ActiveInHierarchy());
    EXPECT_FALSE(levels.backButton->ActiveSelf());
    rig.Tap(*levels.levelsButton);
    ASSERT_TRUE(levels.Shown());
    ASSERT_EQ(levels.entries.size(), 2u);
    EXPECT_EQ(levels.entries[0].state->Text(), "REPLAY");
    EXPECT_EQ(levels.entries[1].state->Text(), "YOU ARE HERE");
    EXPECT_EQ(levels.totalText->Text(), "0 of 6 stars");
    // The level being played is not finished: its row replays nothing.
    rig.Tap(*levels.entries[1].button);
    EXPECT_FALSE(rig.session->Replaying());

    rig.Tap(*levels.entries[0].button);
    ASSERT_TRUE(rig.session->Replaying());
    // The saved game was saved as it stood when the replay started.
    const std::string saved = DumpStore(store);
    EXPECT_EQ(rig.root->gamePlayContainer->levelManager->zoneLevelCount(), 0);
    rig.RunFrames(300);
    rig.session->Loop().PostFocusChanged(false);
    rig.session->Loop().PostPaused(true);
    rig.RunFrames(1);
    EXPECT_EQ(DumpStore(store), saved) << "a focus loss in the replay reached the save";
    rig.session->Loop().PostPaused(false);
    rig.session->Loop().PostFocusChanged(true);
    rig.RunFrames(60);

    ui = rig.root->uiContainer;
    rig.Tap(*ui->pausePanel->pauseButton);
    EXPECT_FALSE(ui->levelListPanel->levelsButton->ActiveSelf());
    ASSERT_TRUE(ui->levelListPanel->backButton->ActiveInHierarchy());
    rig.Tap(*ui->levelListPanel->backButton);
    ASSERT_FALSE(rig.session->Replaying());
    EXPECT_EQ(rig.root->gamePlayContainer->levelManager->zoneLevelCount(), 1);
    EXPECT_TRUE(rig.root->feedbackContainer->pauseController->IsPaused().Value())
        << "the saved game comes back paused, as it was left";
    // Saved again at once, the game built anew from the save is the one that was put away.
    rig.session->Loop().PostFocusChanged(false);
    rig.RunFrames(1);
    EXPECT_EQ(DumpStore(store), saved);
}

// The store's text without its records, which a replay's finish enters.
Json WithoutRecords(const std::string& dump) {
    Json j = Json::parse(dump);
    j.erase("Records");
    return j;
}

// The replay's finish panel goes back to the saved game instead of starting the next level, with
// the replay's finish entered in the records and the saved game's playing time left alone, and a
// quit in the middle of a replay leaves the save as the replay found it.
TEST(ReplayScenarioTest, TheReplaysFinishReturnsAndItsQuitSavesNothingOfIt) {
    MemoryKeyValueStore store;
    store.SetInt("Level", 1);
    store.SetInt("Tutor", 1);
    {
        GameRig rig(store, TwoLevels());
        rig.Start();
        rig.session->RequestReplay(0);
        rig.RunFrames(1);
        ASSERT_TRUE(rig.session->Replaying());
        const std::string saved = DumpStore(store);
        rig.root->gamePlayContainer->levelManager->CompleteLevel();
        rig.RunFrames(30);
        FinishLevelPanel& finish = *rig.root->uiContainer->finishLevelPanel;
        ASSERT_TRUE(rig.root->uiContainer->levelListPanel->finishLevelsButton != nullptr);
        EXPECT_FALSE(rig.root->uiContainer->levelListPanel->finishLevelsButton->ActiveSelf());
        rig.Tap(*finish.nextButton);
        ASSERT_FALSE(rig.session->Replaying());
        EXPECT_EQ(rig.root->gamePlayContainer->levelManager->zoneLevelCount(), 1);
        EXPECT_EQ(WithoutRecords(DumpStore(store)), WithoutRecords(saved));
        const Json before = Json::parse(Json::parse(saved)["Records"].get<std::string>());
        const Json records = Json::parse(store.GetString("Records"));
        ASSERT_EQ(records["levels"].size(), 1u);
        EXPECT_EQ(records["levels"][0]["level"], 0);
        EXPECT_EQ(records["playing"], before["playing"]);

        const std::string finished = DumpStore(store);
        rig.session->RequestReplay(0);
        rig.RunFrames(120);
        ASSERT_TRUE(rig.session->Replaying());
        rig.Quit();
        EXPECT_EQ(DumpStore(store), finished);
    }
}

}  // namespace
}  // namespace rr
