/*
 * Runs the game frame by frame on its shipped data and checks what saving keeps. The first test
 * holds the train still, kills the zombies as they come until the wave number moves on, then
 * compares the store's exact write order and the analytics lines. The second plays with the train
 * running, reads a PlayState, leaves through focus loss and pause, and builds a second rig over
 * the same store to compare its PlayState with the first. The store and the analytics path are all
 * that the two rigs share, so what matches after the restart came through a save or from the data
 * itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "enemies/IEnemy.h"
#include "engine/MemoryKeyValueStore.h"
#include "platform/Json.h"
#include "platform/Subscription.h"
#include "rails/IRailData.h"
#include "support/GameRig.h"
#include "support/RecordingStore.h"
#include "support/ShippedData.h"

namespace rr {
namespace {

std::filesystem::path FreshAnalyticsPath(const std::string& name) {
    // The process id keeps test processes that run at the same time off each other's file, and the
    // name does the same for the tests within one process.
    auto path = std::filesystem::temp_directory_path() /
                ("railring-scenario-" + name + "-" + std::to_string(::getpid()) + ".jsonl");
    std::filesystem::remove(path);
    return path;
}

std::vector<Json> ReadJsonLines(const std::filesystem::path& path) {
    std::vector<Json> lines;
    std::ifstream in(path);
    std::string line;
    // A file that was never created yields an empty list, because reading from an unopened stream
    // fails at once.
    while (std::getline(in, line)) {
        if (!line.empty())
            lines.push_back(Json::parse(line));
    }
    return lines;
}

// The number of reported events of the name for the stage.
int CountStageEvents(const std::vector<Json>& events, const std::string& name, int stage) {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const Json& e) {
        // The defaults make a line without an event name or level number count as no match: a
        // missing level reads as -1, which differs from stage 0.
        return e.value("event", "") == name &&
               e.value("params", Json::object()).value("level_number", -1) == stage;
    }));
}

// Kills every zombie in play through its damage, as a cannon's projectiles would.
void KillAllInPlay(IEnemyController& enemies) {
    // A copy of the list, since a death may change the controller's own list while the loop runs.
    const std::vector<IEnemy*> inPlay = enemies.enemies();
    for (IEnemy* enemy : inPlay)
        enemy->SetDamage(1.0e6f);
}

// What a resumed game must give back, read from a running game.
struct PlayState {
    Int2 rail{0, 0};
    // The position along that rail; it means nothing without the rail index.
    float t = 0.0f;
    std::vector<std::int32_t> carriages;
    std::vector<std::int32_t> upgradeLevels;
    std::vector<std::int32_t> upgradePrices;
    std::vector<EnemyInfo> zombies;
    std::int32_t gold = 0;
    std::int32_t wave = 0;
};

// The result holds plain values and copies, no pointers into the game, so it can still be compared
// after the rig it was read from is gone.
PlayState ReadPlayState(GameRig& rig) {
    TrainContainer& train = *rig.play().trainContainer;
    PlayState state;
    state.rail = train.trainHeadMover->currentRail()->Index();
    state.t = train.trainHeadMover->current_t();
    for (const auto& carriage : train.carriageController->Carriages())
        state.carriages.push_back(carriage->Level());
    // This order gives the upgrade lists their meaning: add, merge, speed, damage. The resume
    // test's expected levels {3, 1, 2, 1} rely on it.
    const BaseUpgradeManager* upgrades[] = {
        train.addUpgradeManager.get(), train.mergeUpgradeManager.get(),
        train.speedUpgradeController.get(), train.damageUpgradeController.get()};
    for (const BaseUpgradeManager* upgrade : upgrades) {
        state.upgradeLevels.push_back(upgrade->Level());
        state.upgradePrices.push_back(upgrade->UpgradePrice());
    }
    for (IEnemy* zombie : rig.play().enemyContainer->enemyController->enemies())
        state.zombies.push_back(zombie->GetEnemyInfo());
    state.gold = rig.play().currencyManager->GetCurrency(CurrencyType::Gold);
    state.wave = rig.play().waveController->curWave();
    return state;
}

TEST(ShippedLevelScenarioTest, FirstWaveKilledWithTheTrainStillSavesEverySlotOnce) {
    RecordingStore store;
    const auto analyticsPath = FreshAnalyticsPath("first-wave");
    GameRig rig(store, ShippedDesignerData(), 1, analyticsPath);
    rig.Start();
    ASSERT_TRUE(rig.play().saveLoadController->IsNewGame());
    // The new level's start is one whole save, in the save order; the records, with the level's
    // time so far, land in the same transaction.
    const std::vector<std::string> oneSave = {
        "UpgradeData", "EnemiesData", "TrainData",     "currency",    "Level",
        "Wave",        "Tutor",       "fieldProgress", "SaveVersion", "Records"};
    // Compared before any frame runs, so the list holds the writes of the start alone.
    EXPECT_EQ(store.written, oneSave);
    WaveController& waves = *rig.play().waveController;
    IEnemyController& enemies = *rig.play().enemyContainer->enemyController;
    IRailData* startRail = rig.play().trainContainer->trainHeadMover->currentRail();
    const float startT = rig.play().trainContainer->trainHeadMover->current_t();
    ASSERT_EQ(waves.curWave(), 0);

    int frames = 0;
    int killedBefore = 0;
    // The bound turns a wave that never ends into a failed check instead of a hang; at 60 frames a
    // second it is 50 seconds of play.
    while (waves.curWave() == 0 && frames < 3000) {
        rig.RunFrames(1);
        ++frames;
        // Counted before the kill, so a wave that ended without any zombie would leave this at 0.
        killedBefore += static_cast<int>(enemies.enemies().size());
        KillAllInPlay(enemies);
    }
    ASSERT_EQ(waves.curWave(), 1) << "after " << frames << " frames";
    EXPECT_GT(killedBefore, 0);
    EXPECT_EQ(rig.play().trainContainer->trainHeadMover->currentRail(), startRail);
    // An exact comparison works here because the input is never pressed in this test, so the
    // position must not change at all.
    EXPECT_EQ(rig.play().trainContainer->trainHeadMover->current_t(), startT);
    EXPECT_GT(rig.play().currencyManager->GetCurrency(CurrencyType::Gold), 0);

    // The default of -1 tells a missing slot from a saved wave 0.
    EXPECT_EQ(store.GetInt("Wave", -1), 1);
    // The wave's save then writes every slot once more.
    std::vector<std::string> expected = oneSave;
    expected.insert(expected.end(), oneSave.begin(), oneSave.end());
    EXPECT_EQ(store.written, expected);

    const auto events = ReadJsonLines(analyticsPath);
    EXPECT_EQ(CountStageEvents(events, "level_start", 0), 1);
    EXPECT_EQ(CountStageEvents(events, "level_finish", 0), 1);
    std::filesystem::remove(analyticsPath);
}

TEST(ShippedLevelScenarioTest, AGameLeftThroughTheFocusResumesWhereItWasLeft) {
    MemoryKeyValueStore store;
    const auto analyticsPath = FreshAnalyticsPath("resume");
    PlayState left;
    {
        // The inner block destroys this rig before the second one is built, while the store
        // outlives both.
        GameRig rig(store, ShippedDesignerData(), 7, analyticsPath);
        rig.Start();
        TrainContainer& train = *rig.play().trainContainer;
        rig.play().inputController->SetIsPressed(true);
        rig.RunFrames(240);
        // Enough gold to pay for the seven upgrades below.
        rig.play().currencyManager->AddCurrency(CurrencyType::Gold, 1000000);
        for (int i = 0; i < 3; ++i)
            train.addUpgradeManager->Upgrade();
        train.mergeUpgradeManager->Upgrade();
        train.speedUpgradeController->Upgrade();
        train.speedUpgradeController->Upgrade();
        train.damageUpgradeController->Upgrade();
        rig.RunFrames(240);
        // The train's record follows the head's rail changes, so the game is left on one.
        bool railChanged = false;
        // The handle is declared after the flag its callback writes to, so it is destroyed first.
        Subscription watch = train.trainHeadMover->onRailChange().Subscribe(
            [&railChanged](IRailData*) { railChanged = true; });
        for (int i = 0; i < 600 && !railChanged; ++i)
            rig.RunFrames(1);
        ASSERT_TRUE(railChanged);
        // Read with no frame run between here and the save, so the train and zombies stand where
        // the save finds them.
        left = ReadPlayState(rig);
        // A phone that leaves the game reports the focus loss and then the pause; the
        // second save writes the zombies the first one took.
        rig.engine.loop.PostFocusChanged(false);
        rig.engine.loop.PostPaused(true);
        rig.engine.loop.DeliverEvents();
    }
    ASSERT_EQ(left.carriages.size(), 3u);
    // Without this the zombie comparison below could pass by looping over nothing.
    ASSERT_FALSE(left.zombies.empty());
    EXPECT_EQ(left.upgradeLevels, (std::vector<std::int32_t>{3, 1, 2, 1}));

    GameRig rig(store, ShippedDesignerData(), 8, analyticsPath);
    rig.Start();
    ASSERT_FALSE(rig.play().saveLoadController->IsNewGame());
    // The saved zombies come back at the wave's start, within the first frame.
    rig.RunFrames(1);
    const PlayState resumed = ReadPlayState(rig);
    EXPECT_EQ(resumed.rail, left.rail);
    // The new rig's input has not been pressed, so the one frame run above leaves the train where
    // it was loaded.
    EXPECT_FLOAT_EQ(resumed.t, left.t);
    EXPECT_EQ(resumed.carriages, left.carriages);
    EXPECT_EQ(resumed.upgradeLevels, left.upgradeLevels);
    EXPECT_EQ(resumed.upgradePrices, left.upgradePrices);
    // More zombies than were saved are allowed, but the saved ones must come first and in their
    // old order, as the loop compares by position.
    ASSERT_GE(resumed.zombies.size(), left.zombies.size());
    for (std::size_t i = 0; i < left.zombies.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(resumed.zombies[i].index, left.zombies[i].index);
        EXPECT_EQ(resumed.zombies[i].isBoss, left.zombies[i].isBoss);
        // The tolerance leaves room for the steps taken during that first frame.
        EXPECT_LT(glm::distance(resumed.zombies[i].pose, left.zombies[i].pose), 0.1f);
    }
    EXPECT_EQ(resumed.gold, left.gold);
    EXPECT_EQ(resumed.wave, left.wave);

    // The zombies brought back and those still to come add up to the wave's count.
    rig.play().inputController->SetIsPressed(false);
    // Stops at the first change of wave, or after 3000 frames if a wrong zombie count keeps the
    // wave from ending.
    for (int i = 0; i < 3000 && rig.play().waveController->curWave() == left.wave; ++i) {
        KillAllInPlay(*rig.play().enemyContainer->enemyController);
        rig.RunFrames(1);
    }
    EXPECT_EQ(rig.play().waveController->curWave(), left.wave + 1);
    EXPECT_FALSE(rig.log.HasError("NO HIT"));
    std::filesystem::remove(analyticsPath);
}

}  // namespace
}  // namespace rr
