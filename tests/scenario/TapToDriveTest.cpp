#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/GameRoot.h"
#include "app/SceneSettingsReader.h"
#include "engine/CapturingLog.h"
#include "engine/MemoryKeyValueStore.h"
#include "engine/headless/HeadlessRunner.h"
#include "main/GameSession.h"
#include "main/HeadlessGame.h"
#include "support/GameRig.h"
#include "support/TestLevels.h"

namespace rr {
namespace {

// What one run of the full autoplayer over a first test level showed and reached.
struct Outcome {
    std::int32_t level = 0;
    std::set<std::string> driveLabels;
    bool tapToDrive = false;
};

// The full autoplayer plays the first of two test levels, over a store whose settings hold the
// drive control or tap it, until the second level starts (or a bound far beyond that).
Outcome PlayFirstLevel(const std::string& settings) {
    DesignerData data = TestDesignerData({MakeRectLevel("a", 16, 16, {6, 6}, {10, 10}),
                                          MakeRectLevel("b", 16, 16, {6, 6}, {10, 10})});
    auto scene = ReadSceneSettings("scene.json", data.scene);
    EXPECT_TRUE(scene.ok()) << scene.error().Message();
    SessionSettings run;
    run.seed = 3;
    run.autoplay = AutoplayMode::Full;
    run.untilLevel = 1;
    run.frames = 60LL * 60 * 30;
    run.progress = nullptr;
    MemoryKeyValueStore store;
    if (!settings.empty())
        store.SetString("Settings", settings);
    CapturingLog log;
    GameSession session(store, std::move(data), scene.value(), log, run, HeadlessFrontEnd());
    Outcome outcome;
    session.Start();
    const UiTrainControlPanel& drive = *session.Root().uiContainer->trainControlPanel;
    outcome.tapToDrive = drive.TapToDrive();
    while (!session.Done()) {
        session.Step(HeadlessRunner::kFrameTime);
        outcome.driveLabels.insert(drive.label->Text());
    }
    outcome.level = session.Play().levelManager->currentLevel();
    session.End();
    return outcome;
}

// The autoplayer plays through the tutorial and the whole level in both ways of driving: held,
// it keeps a finger on the control; tapped, it taps the control once it is free and the train
// then runs on its own, the label saying so.
TEST(TapToDriveTest, TheFullAutoplayerFinishesALevelHeldAndTapped) {
    const Outcome held = PlayFirstLevel("");
    EXPECT_FALSE(held.tapToDrive);
    EXPECT_EQ(held.level, 1);
    EXPECT_EQ(held.driveLabels, std::set<std::string>{"HOLD TO DRIVE"});

    const Outcome tapped = PlayFirstLevel(R"({"drive":"tap"})");
    EXPECT_TRUE(tapped.tapToDrive);
    EXPECT_EQ(tapped.level, 1);
    EXPECT_EQ(tapped.driveLabels, (std::set<std::string>{"TAP TO DRIVE", "TAP TO STOP"}));
}

}  // namespace
}  // namespace rr
