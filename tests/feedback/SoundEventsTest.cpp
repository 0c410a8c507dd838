/*
 * Plays the game through a rig and counts the sounds its recording audio device receives for a
 * wave, for purchases and merges, and for a completed level. Sounds pile up in one list that the
 * code under test never sees cleared, so a test either clears it after the start or compares
 * running totals. The last test leaves the rig out and drives VibrationController alone, raising
 * level and enemy events by hand on fakes.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/CapturingLog.h"
#include "engine/MemoryKeyValueStore.h"
#include "engine/ui/UiCanvas.h"
#include "feedback/VibrationController.h"
#include "support/FakeLevelManager.h"
#include "support/GameRig.h"
#include "support/TestLevels.h"
#include "support/WorldIndicatorFakes.h"

namespace rr {
namespace {

// There is no SetUp that starts the rig: each test calls Start itself, so that one can write to
// store_ before the save is loaded.
class SoundEventsTest : public ::testing::Test {
  protected:
    // Down and up are posted in separate frames, at the centre of the element's rectangle on the
    // screen.
    void Tap(const IUiObject& element) {
        const Vec2 at = rig_.session->Canvas().ScreenRect(element).Center();
        rig_.engine.loop.PostPointerDown(at);
        rig_.RunFrames(1);
        rig_.engine.loop.PostPointerUp(at);
        rig_.RunFrames(1);
    }
    // Runs with the drive held until the wave number has grown past `wave`, at most a
    // generous number of frames.
    bool RunUntilWave(std::int32_t wave) {
        // Only a wave that starts after this point changes current, so the wave already running is
        // not seen. The limit is 18000 frames, after which the result is false. The drive is still
        // held on return.
        std::int32_t current = 0;
        Subscription s = rig_.play().waveController->OnWaveStart().Subscribe(
            [&](std::int32_t w, std::int32_t) { current = w; });
        rig_.play().inputController->SetIsPressed(true);
        for (int i = 0; i < 60 * 60 * 5 && current <= wave; ++i)
            rig_.RunFrames(1);
        return current > wave;
    }

    MemoryKeyValueStore store_;
    GameRig rig_{store_, TestDesignerData({MakeRectLevel("a", 16, 16, {6, 6}, {9, 9}),
                                           MakeRectLevel("b", 16, 16, {6, 6}, {9, 9})})};
};

TEST_F(SoundEventsTest, AWaveOfPlayIsHeardAndTheLevelsBuildIsNot) {
    rig_.Start();
    // Loading the save and the level, with its first wave's start, makes no sound; only the
    // tutorial's gift of gold rings.
    for (SoundKind kind : rig_.audio.played) {
        if (kind != SoundKind::Coin)
            ADD_FAILURE() << "heard " << static_cast<int>(kind) << " at the start";
    }
    // Drops the sounds of the start, so the counts below cover play only.
    rig_.audio.played.clear();
    const std::int32_t firstWave = rig_.play().waveController->curWave();
    ASSERT_TRUE(RunUntilWave(firstWave));
    const test::RecordingAudioDevice& audio = rig_.audio;
    for (SoundKind kind : {SoundKind::Shot, SoundKind::Hit, SoundKind::ZombieFall, SoundKind::Coin,
                           SoundKind::Capture}) {
        EXPECT_GT(audio.Count(kind), 0) << static_cast<int>(kind);
    }
    // The run stops in the frame where the next wave is seen to start, so exactly one wave has
    // been completed.
    EXPECT_EQ(audio.Count(SoundKind::WaveComplete), 1);
    EXPECT_EQ(audio.Count(SoundKind::LevelComplete), 0);
    // Every kill is heard falling and paying; every shot was fired before it hit.
    EXPECT_EQ(audio.Count(SoundKind::ZombieFall), audio.Count(SoundKind::Coin));
    // Not an equality: a shot need not have hit anything by the time the run stops.
    EXPECT_GE(audio.Count(SoundKind::Shot), audio.Count(SoundKind::Hit));
}

TEST_F(SoundEventsTest, APressThatBuysRingsAndOneThatCannotBuzzes) {
    // Past the tutorial, which would block the button after its first press.
    store_.SetInt("Tutor", 1);
    rig_.Start();
    UiContainer& ui = *rig_.root->uiContainer;
    ICurrencyManager& gold = *rig_.play().currencyManager;
    // With no gold the press must fail whatever the price is.
    gold.SetCurrency(CurrencyType::Gold, 0);
    Tap(*ui.addButton->button);
    EXPECT_EQ(rig_.audio.Count(SoundKind::CannotBuy), 1);
    EXPECT_EQ(rig_.audio.Count(SoundKind::Purchase), 0);
    const std::size_t carriages =
        rig_.play().trainContainer->carriageController->Carriages().size();
    gold.SetCurrency(CurrencyType::Gold, 1000000);
    Tap(*ui.addButton->button);
    ASSERT_EQ(rig_.play().trainContainer->carriageController->Carriages().size(), carriages + 1);
    // The counts are totals since the start: the 1 is still the failed press above, and the
    // purchase adds nothing to it.
    EXPECT_EQ(rig_.audio.Count(SoundKind::CannotBuy), 1);
    EXPECT_EQ(rig_.audio.Count(SoundKind::Purchase), 1);
    // A merge is heard as a merge, not as a plain purchase.
    Tap(*ui.mergeButton->button);
    // The purchase made it carriages + 1, and the merge takes one away again.
    ASSERT_EQ(rig_.play().trainContainer->carriageController->Carriages().size(), carriages);
    EXPECT_EQ(rig_.audio.Count(SoundKind::Merge), 1);
    EXPECT_EQ(rig_.audio.Count(SoundKind::Purchase), 1);
    // Three buttons were tapped, yet none gave the plain press sound; the outcome's sound stands
    // in its place.
    EXPECT_EQ(rig_.audio.Count(SoundKind::ButtonPress), 0);
}

TEST_F(SoundEventsTest, TheLastWaveIsHeardAsTheLevelCompleteAndTheSoundSwitchMutes) {
    rig_.Start();
    // Switched off and on again before play, so the rest of the test runs with sound.
    rig_.root->feedbackContainer->settings->SetSound(false);
    EXPECT_TRUE(rig_.audio.IsMuted());
    rig_.root->feedbackContainer->settings->SetSound(true);
    int completes = 0;
    Subscription s = rig_.play().levelManager->OnLevelComplete().Subscribe([&] { ++completes; });
    rig_.play().inputController->SetIsPressed(true);
    // Stops in the frame that completes the level, or after 36000 frames, when the assertion below
    // fails.
    for (int i = 0; i < 60 * 60 * 10 && completes == 0; ++i)
        rig_.RunFrames(1);
    ASSERT_EQ(completes, 1);
    EXPECT_EQ(rig_.audio.Count(SoundKind::LevelComplete), 1);
    // Earlier shakes are allowed; only the latest has to be the level's.
    EXPECT_EQ(rig_.vibration.shakes.back(), VibrationController::kLevelCompleteMilliseconds);
}

TEST(VibrationControllerTest, ABossKillAndALevelCompleteShakeWhileTheSwitchIsOn) {
    MemoryKeyValueStore store;
    CapturingLog log;
    GameSettings settings(store, log);
    FakeLevelManager levels;
    test::RaisingEnemyController enemies;
    test::RecordingVibration vibration;
    // The controller is given the objects above, so they are declared first and outlive it.
    VibrationController controller(vibration, settings, levels, enemies);
    test::StandingZombie zombie(1);
    test::StandingZombie boss(5);
    boss.info.isBoss = true;

    // A boss killed while the level is built is not felt.
    enemies.KillEnemy(&boss);
    levels.loaded.Raise();
    // An ordinary kill must add nothing: the list below holds only the boss and the level.
    enemies.KillEnemy(&zombie);
    enemies.KillEnemy(&boss);
    levels.complete.Raise();
    EXPECT_EQ(vibration.shakes,
              (std::vector<int>{VibrationController::kBossKillMilliseconds,
                                VibrationController::kLevelCompleteMilliseconds}));

    vibration.shakes.clear();
    settings.SetVibration(false);
    // A full load is replayed so that the level counts as loaded; the silence then comes from the
    // switch and not from the build.
    levels.startLoad.Raise(true);
    levels.loaded.Raise();
    enemies.KillEnemy(&boss);
    levels.complete.Raise();
    EXPECT_TRUE(vibration.shakes.empty());
}

}  // namespace
}  // namespace rr
