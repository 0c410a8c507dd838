#include <gtest/gtest.h>

#include <utility>

#include "engine/FrameLoop.h"
#include "engine/MemoryKeyValueStore.h"
#include "engine/ui/UiCanvas.h"
#include "rails/IRailData.h"
#include "support/GameRig.h"
#include "support/ShippedData.h"

namespace rr {
namespace {

// Where the train's head is: its rail and how far along it.
std::pair<Int2, float> Head(GameRig& rig) {
    const TrainHeadMover& head = *rig.play().trainContainer->trainHeadMover;
    return {head.currentRail()->Index(), head.current_t()};
}

// The whole game with two fingers on the screen, through the frame loop as a touch screen's
// events come: one holds the drive control, the other buys a carriage, and the train runs on
// through the purchase.
TEST(MultiTouchScenarioTest, OneFingerDrivesWhileAnotherBuysAndTheTrainKeepsMoving) {
    MemoryKeyValueStore store;
    // A player who has done the tutorial, which would block the drive control at first.
    store.SetInt("Tutor", 1);
    GameRig rig(store, ShippedDesignerData(), 3);
    rig.Start();
    rig.RunFrames(2);
    UiContainer& ui = *rig.root->uiContainer;
    const UiCanvas& canvas = rig.session->Canvas();
    FrameLoop& loop = rig.session->Loop();
    const Vec2 drive = canvas.ScreenRect(*ui.trainControlPanel->trigger).Center();
    const Vec2 add = canvas.ScreenRect(*ui.addButton->button).Center();
    rig.play().currencyManager->SetCurrency(CurrencyType::Gold, 100000);
    const std::size_t carriages = rig.play().trainContainer->carriageController->Carriages().size();

    loop.PostPointerDown(drive, 11);
    rig.RunFrames(10);
    const auto beforePurchase = Head(rig);
    loop.PostPointerDown(add, 12);
    rig.RunFrames(1);
    loop.PostPointerUp(add, 12);
    rig.RunFrames(10);
    EXPECT_EQ(rig.play().trainContainer->carriageController->Carriages().size(), carriages + 1)
        << "the second finger bought a carriage";
    EXPECT_TRUE(rig.play().inputController->IsPressed()) << "the first still holds the drive";
    const auto afterPurchase = Head(rig);
    EXPECT_NE(afterPurchase, beforePurchase);
    rig.RunFrames(10);
    EXPECT_NE(Head(rig), afterPurchase) << "and the train keeps moving";

    loop.PostPointerUp(drive, 11);
    rig.RunFrames(2);
    EXPECT_FALSE(rig.play().inputController->IsPressed());
    const auto stopped = Head(rig);
    rig.RunFrames(10);
    EXPECT_EQ(Head(rig), stopped);
    rig.Quit();
}

}  // namespace
}  // namespace rr
