/*
 * Plays a new game with no display over an empty in-memory store, holding the input for 300
 * frames, then checks its progress and what quitting leaves stored.
 */
#include <gtest/gtest.h>

#include "engine/MemoryKeyValueStore.h"
#include "support/GameRig.h"
#include "support/TestLevels.h"

namespace rr {
namespace {

TEST(GameRootTest, ANewGameStartsAndRunsHeadless) {
    MemoryKeyValueStore store;
    GameRig rig(store, TestDesignerData({MakeRectLevel("a", 16, 16, {6, 6}, {9, 9})}));
    rig.Start();
    EXPECT_TRUE(rig.play().saveLoadController->IsNewGame());
    EXPECT_TRUE(rig.play().gamePlayObserver->isObserve);
    rig.play().inputController->SetIsPressed(true);
    // Kept to compare by address: after the run the train's head must be on a different rail.
    IRailData* startRail = rig.play().trainContainer->trainHeadMover->currentRail();
    rig.RunFrames(300);
    // Two cannon kills of the first wave have paid their gold by now.
    EXPECT_GT(rig.play().currencyManager->GetCurrency(CurrencyType::Gold), 0);
    EXPECT_NE(rig.play().trainContainer->trainHeadMover->currentRail(), startRail);
    EXPECT_FALSE(rig.play().enemyContainer->enemyController->enemies().empty());
    rig.Quit();
    // The store began empty, so both keys must have been written during this run.
    EXPECT_TRUE(store.HasKey("fieldProgress"));
    EXPECT_TRUE(store.HasKey("TrainData"));
    EXPECT_TRUE(rig.log.HasError("ON FOCUS CLOSE"));
}

}  // namespace
}  // namespace rr
