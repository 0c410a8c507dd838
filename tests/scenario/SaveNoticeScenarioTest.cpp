#include <gtest/gtest.h>

#include <string>

#include "app/GameRoot.h"
#include "enemies/IEnemyController.h"
#include "engine/FrameLoop.h"
#include "support/GameRig.h"
#include "support/RecordingStore.h"
#include "support/ShippedData.h"

namespace rr {
namespace {

bool Logged(const CapturingLog& log, const std::string& part, bool error) {
    for (const CapturingLog::Line& line : log.lines) {
        if (line.error == error && line.text.find(part) != std::string::npos)
            return true;
    }
    return false;
}

// A save file that opens but refuses every commit (a full disk, a foreign trigger): the game
// plays on, the notice says from the first failed save that progress is not being saved, it
// stays through later failures and goes with the first save that lands, and comes back when
// saving fails again.
TEST(SaveNoticeScenarioTest, ARefusedSaveShowsTheNoticeUntilASaveLandsAndPlayGoesOn) {
    RecordingStore store;
    store.refuseCommits = true;
    GameRig rig(store, ShippedDesignerData(), 3);
    UiSaveNotice* notice = rig.root->uiContainer->saveNotice;
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->ShownText(), "");
    EXPECT_FALSE(notice->Panel().ActiveInHierarchy());

    // The level's start saves its new field, and that save is refused.
    rig.Start();
    EXPECT_EQ(notice->ShownText(), "Progress is not being saved");
    EXPECT_TRUE(notice->Panel().ActiveInHierarchy());
    EXPECT_TRUE(Logged(rig.log, "SAVE FAILED", true));
    EXPECT_FALSE(store.HasKey("fieldProgress"));

    IEnemyController& enemies = *rig.play().enemyContainer->enemyController;
    for (int i = 0; i < 60 * 60 && enemies.enemies().empty(); ++i)
        rig.RunFrames(1);
    EXPECT_FALSE(enemies.enemies().empty()) << "the wave does not go on while saves fail";
    rig.engine.loop.PostFocusChanged(false);
    rig.RunFrames(1);
    EXPECT_EQ(notice->ShownText(), "Progress is not being saved") << "a second failure hides it";

    store.refuseCommits = false;
    rig.engine.loop.PostFocusChanged(true);
    rig.engine.loop.PostFocusChanged(false);
    rig.RunFrames(1);
    EXPECT_EQ(notice->ShownText(), "");
    EXPECT_FALSE(notice->Panel().ActiveInHierarchy());
    EXPECT_TRUE(Logged(rig.log, "the game is saved again", false));
    EXPECT_TRUE(store.HasKey("fieldProgress"));

    store.refuseCommits = true;
    rig.engine.loop.PostFocusChanged(true);
    rig.engine.loop.PostFocusChanged(false);
    rig.RunFrames(1);
    EXPECT_EQ(notice->ShownText(), "Progress is not being saved");
    EXPECT_FALSE(rig.session->ProgressSaved());
    EXPECT_EQ(rig.session->ExitStatus(), 1);
}

// A game whose saves land never shows the notice, and its run ends with exit status 0.
TEST(SaveNoticeScenarioTest, SavesThatLandShowNoNotice) {
    RecordingStore store;
    GameRig rig(store, ShippedDesignerData(), 3);
    rig.Start();
    rig.play().inputController->SetIsPressed(true);
    rig.RunFrames(120);
    rig.Quit();
    EXPECT_EQ(rig.root->uiContainer->saveNotice->ShownText(), "");
    EXPECT_TRUE(store.HasKey("fieldProgress"));
    EXPECT_EQ(rig.session->ExitStatus(), 0);
}

}  // namespace
}  // namespace rr
