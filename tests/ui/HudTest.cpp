#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/InputManager.h"
#include "engine/TweenService.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiEventSystem.h"
#include "support/FakeLevelManager.h"
#include "support/HudRig.h"
#include "support/UiFakes.h"
#include "ui/HudTemplate.h"

namespace rr {
namespace {

using test::UiFakeCurrency;
using test::UiFakeUpgrade;
using test::UiFakeWaveController;

// The whole head-up display on a phone-sized canvas, bound to fakes. Purchases of every
// upgrade and the tutorial-like listeners write into one log, so press order shows.
struct HudFixture : ::testing::Test, test::HudRig {
    void SetUp() override {
        BindHud();
        levels.loaded.Raise();
    }

    Vec2 CentreOf(const IUiObject& element) const { return canvas.ScreenRect(element).Center(); }
    void Down(const IUiObject& element) { events.PointerDown(CentreOf(element)); }
    void Up(const IUiObject& element) { events.PointerUp(CentreOf(element)); }
    void Tap(const IUiObject& element) {
        Down(element);
        Up(element);
    }
};

TEST_F(HudFixture, LayoutIsAPortraitHudWithLargeTouchTargets) {
    const float scale = canvas.CanvasScale();
    const UiScreenRect drive = canvas.ScreenRect(*ui.trainControlPanel->trigger);
    const UiMonoUpgradeButton* row[] = {ui.AddButton, ui.MergeButtom, ui.speedButton,
                                        ui.DamageButton};
    float lastRight = 0.0f;
    for (const UiMonoUpgradeButton* b : row) {
        const UiScreenRect r = canvas.ScreenRect(*b->Button);
        EXPECT_GE(r.Size().y / scale, 96.0f);
        EXPECT_GE(r.min.x, lastRight) << "left to right without overlap";
        EXPECT_LE(r.max.y, drive.min.y) << "above the drive control";
        EXPECT_GE(r.min.x, 0.0f);
        EXPECT_LE(r.max.x, 1080.0f);
        lastRight = r.max.x;
    }
    EXPECT_GE(drive.Size().y / scale, 96.0f);
    EXPECT_LE(drive.max.y, 1920.0f);
    EXPECT_LT(canvas.ScreenRect(*ui.goldText).max.x, 540.0f) << "gold top left";
    EXPECT_LT(canvas.ScreenRect(*ui.goldText).max.y, 300.0f);
    EXPECT_NEAR(canvas.ScreenRect(*ui.WaveCountText).Center().x, 540.0f, 1.0f) << "wave centred";
    EXPECT_GE(canvas.ScreenRect(*ui.FinishLevelPanel->NextButton).Size().y / scale, 96.0f);
}

TEST_F(HudFixture, AFreshButtonShowsItsStartingLookWhateverTheUpgradeHolds) {
    // The fakes start with canPurchase true and NotMax false; the look ignores both.
    for (const UiMonoUpgradeButton* b : {ui.AddButton, ui.MergeButtom, ui.speedButton}) {
        EXPECT_FLOAT_EQ(b->UnActiveLabel->Alpha(), 0.0f);
        EXPECT_FLOAT_EQ(b->goldLabel->Alpha(), 1.0f);
        EXPECT_FLOAT_EQ(b->MaxLabel->Alpha(), 0.0f);
        EXPECT_FALSE(b->tutorailVisual->ActiveSelf());
    }
}

TEST_F(HudFixture, ButtonLabelsFollowTheUpgrade) {
    UiMonoUpgradeButton& b = *ui.speedButton;
    speed.purchase.Set(false);
    EXPECT_FLOAT_EQ(b.UnActiveLabel->Alpha(), 1.0f) << "the cannot-buy overlay";
    speed.purchase.Set(true);
    EXPECT_FLOAT_EQ(b.UnActiveLabel->Alpha(), 0.0f);

    speed.notMax.ForceSet(false);
    EXPECT_FLOAT_EQ(b.goldLabel->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(b.MaxLabel->Alpha(), 1.0f) << "the maximum label";
    speed.notMax.Set(true);
    EXPECT_FLOAT_EQ(b.goldLabel->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(b.MaxLabel->Alpha(), 0.0f);

    speed.statUpdate.Raise(StatType::Speed, 4);
    EXPECT_EQ(b.levelText->Text(), "lvl5");
    speed.statUpdate.Raise(StatType::Damage, 9);
    EXPECT_EQ(b.levelText->Text(), "lvl5") << "the speed button ignores damage";
    damage.statUpdate.Raise(StatType::Damage, 0);
    EXPECT_EQ(ui.DamageButton->levelText->Text(), "lvl1");
    EXPECT_EQ(b.levelText->Text(), "lvl5");
}

TEST_F(HudFixture, PriceIsColouredByTheGoldHeld) {
    UiMonoUpgradeButton& b = *ui.AddButton;
    struct Case {
        std::int32_t gold;
        std::int32_t price;
        bool enough;
    };
    const Case cases[] = {{99, 100, false}, {100, 100, true}, {5000, 1234, true}, {0, 0, true}};
    for (const Case& c : cases) {
        currency.gold = c.gold;
        add.SetPrice(c.price);
        EXPECT_EQ(b.priceText->TextColor(), c.enough ? b.EnoughColor : b.NotEnoughColor)
            << c.gold << " for " << c.price;
    }
    EXPECT_EQ(b.priceText->Text(), "0");
    add.SetPrice(1234);
    EXPECT_EQ(b.priceText->Text(), "1.23K");

    // A gold change recolours with the upgrade's current price, for gold only.
    currency.SetCurrency(CurrencyType::Gold, 2000);
    EXPECT_EQ(b.priceText->TextColor(), b.EnoughColor);
    currency.gold = 0;
    currency.change.Raise(static_cast<CurrencyType>(1), 0);
    EXPECT_EQ(b.priceText->TextColor(), b.EnoughColor) << "another currency";
    currency.SetCurrency(CurrencyType::Gold, 1233);
    EXPECT_EQ(b.priceText->TextColor(), b.NotEnoughColor);
    EXPECT_EQ(ui.goldText->Text(), "1.23K") << "the gold panel";
}

TEST_F(HudFixture, APressUpgradesFirstAndRespectsIgnoreClick) {
    ui.upgradeAddbuttonTutor->OnClick().Subscribe([this] { log.push_back("tutorial"); });
    add.purchase.Set(false);
    Tap(*ui.AddButton->Button);
    EXPECT_EQ(log, (std::vector<std::string>{"add", "tutorial"}))
        << "a press reaches the upgrade and then the tutorial, even when it cannot buy";

    log.clear();
    ui.mergeButtonTutor->SetIgnoreClick(true);
    EXPECT_TRUE(ui.mergeButtonTutor->IgnoreClick());
    Tap(*ui.MergeButtom->Button);
    Tap(*ui.speedButton->Button);
    EXPECT_EQ(log, std::vector<std::string>{"speed"}) << "a blocked button cannot be pressed";
    ui.mergeButtonTutor->SetIgnoreClick(false);
    Tap(*ui.MergeButtom->Button);
    EXPECT_EQ(log, (std::vector<std::string>{"speed", "merge"}));

    ui.upgradeDamagebuttonTutor->ActivateTutorial(true);
    EXPECT_TRUE(ui.DamageButton->tutorailVisual->ActiveSelf());
    ui.upgradeDamagebuttonTutor->ActivateTutorial(false);
    EXPECT_FALSE(ui.DamageButton->tutorailVisual->ActiveSelf());
}

TEST_F(HudFixture, TheObservedPropertiesStopWithTheComponentsSubscriptions) {
    ui.MergeButtom->_disposable.Dispose();
    merge.purchase.Set(false);
    EXPECT_FLOAT_EQ(ui.MergeButtom->UnActiveLabel->Alpha(), 0.0f);
}

TEST_F(HudFixture, TheDriveControlHoldsWhileThePointerIsDown) {
    ui.trainControlPanel->OnClick().Subscribe([this] {
        log.push_back(input.IsPressed() ? "tutorial after the input" : "tutorial first");
    });
    IUiPointerTrigger& drive = *ui.trainControlPanel->trigger;
    EXPECT_FALSE(ui.trainControlPanel->tutorialLabe->ActiveSelf());

    Down(drive);
    EXPECT_TRUE(input.IsPressed());
    EXPECT_EQ(log, std::vector<std::string>{"tutorial after the input"});
    events.PointerUp(Vec2(10.0f, 10.0f));
    EXPECT_FALSE(input.IsPressed()) << "released after sliding off";

    log.clear();
    ui.trainControlPanel->SetIgnoreClick(true);
    Down(drive);
    EXPECT_FALSE(input.IsPressed()) << "a blocked control does not drive";
    EXPECT_TRUE(log.empty()) << "nor reach the tutorial";
    ui.trainControlPanel->SetIgnoreClick(false);
    Up(drive);
    Down(drive);
    ui.trainControlPanel->SetIgnoreClick(true);
    Up(drive);
    EXPECT_FALSE(input.IsPressed()) << "a release while blocked still stops the train";

    int holds = 0;
    input.onInputHold().Subscribe([&] { ++holds; });
    ui.trainControlPanel->SetIgnoreClick(false);
    Down(drive);
    input.Update();
    input.Update();
    Up(drive);
    input.Update();
    EXPECT_EQ(holds, 2);
}

TEST_F(HudFixture, TheFinishPanelGrowsInOverThreeTenthsOfASecond) {
    FinishLevelPanel& panel = *ui.FinishLevelPanel;
    EXPECT_FLOAT_EQ(panel.cg->Alpha(), 0.0f);
    EXPECT_FALSE(panel.cg->BlocksInput());
    EXPECT_FALSE(panel.cg->Interactable());

    levels.complete.Raise();
    EXPECT_FLOAT_EQ(panel.cg->Alpha(), 1.0f);
    EXPECT_TRUE(panel.cg->BlocksInput());
    EXPECT_FLOAT_EQ(panel.fadeCg->Alpha(), 0.0f) << "from the start values at once";
    EXPECT_FLOAT_EQ(panel.bg->Scale().x, 0.0f);

    // Out-circular: at half the time, sqrt(1 - 0.5^2) of the way.
    tweens.Update(0.15f);
    EXPECT_NEAR(panel.fadeCg->Alpha(), 0.8660254f, 1e-4f);
    EXPECT_NEAR(panel.bg->Scale().y, 0.8660254f, 1e-4f);

    panel.Show(true);
    EXPECT_FLOAT_EQ(panel.fadeCg->Alpha(), 0.0f) << "a second show restarts";
    EXPECT_FLOAT_EQ(panel.bg->Scale().x, 0.0f);
    tweens.Update(0.3f);
    EXPECT_FLOAT_EQ(panel.fadeCg->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(panel.bg->Scale().x, 1.0f);

    panel.Show(true);
    tweens.Update(0.15f);
    panel.Show(false);
    tweens.Update(0.15f);
    EXPECT_NEAR(panel.bg->Scale().x, 0.8660254f, 1e-4f) << "a hide stops the animation where it is";
    EXPECT_FLOAT_EQ(panel.cg->Alpha(), 0.0f);
}

TEST_F(HudFixture, TheNextButtonStartsTheNextLevelWhoseStartHidesThePanel) {
    FinishLevelPanel& panel = *ui.FinishLevelPanel;
    Tap(*panel.NextButton);
    EXPECT_EQ(levels.nextLevels, 0) << "a hidden panel passes the pointer through";

    levels.complete.Raise();
    tweens.Update(0.3f);
    Tap(*ui.AddButton->Button);
    EXPECT_TRUE(log.empty()) << "the dimmer covers the controls";
    Tap(*panel.NextButton);
    EXPECT_EQ(levels.nextLevels, 1);

    levels.startLoad.Raise(true);
    EXPECT_FLOAT_EQ(panel.cg->Alpha(), 0.0f);
    EXPECT_FALSE(panel.cg->BlocksInput());
}

TEST_F(HudFixture, TheLoadingScreenCoversEveryLevelStart) {
    IUiObject& screen = *ui.LoadingScreen->node;
    EXPECT_FALSE(screen.ActiveSelf()) << "hidden once the first level has loaded";
    levels.startLoad.Raise(false);
    EXPECT_TRUE(screen.ActiveSelf());
    Tap(*ui.AddButton->Button);
    Down(*ui.trainControlPanel->trigger);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(input.IsPressed());
    levels.loaded.Raise();
    EXPECT_FALSE(screen.ActiveSelf());
}

TEST_F(HudFixture, TheWavePanelCountsFromOne) {
    waves.waveStart.Raise(0, 5);
    waves.enemyChange.Raise(15, 40);
    EXPECT_EQ(ui.WaveCountText->Text(), "1/5");
    EXPECT_EQ(ui.enemyleftText->Text(), "15/40");
}

TEST(LoadingScreen, ShowsFromInitUntilTheFirstLevelHasLoaded) {
    UiCanvas canvas;
    FakeLevelManager levels;
    LoadingScreen screen;
    screen.node = canvas.CreateObject("screen", nullptr);
    screen.node->SetActive(false);
    screen.Init(levels);
    EXPECT_TRUE(screen.node->ActiveSelf());
}

}  // namespace
}  // namespace rr
