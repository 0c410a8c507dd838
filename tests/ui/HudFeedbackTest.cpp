/*
 * Checks how the display answers touches and game events: pressed looks, the wave banner, the gold
 * number's pulse, the level line and the finish panel's figures. The tests raise events on the
 * rig's fakes or press at screen points, move time on by hand through tweens.Update, and then read
 * the drawn fills or the texts. Within a test the steps build on each other, so moving one changes
 * what the later ones start from. The last test needs no display and checks only how a time is
 * written.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "support/HudRig.h"

namespace rr {
namespace {

struct HudFeedbackFixture : ::testing::Test, test::HudRig {
    void SetUp() override {
        BindHud();
        // Hides the loading screen, which would otherwise take the presses meant for the controls.
        levels.loaded.Raise();
    }

    // The fill the canvas draws for the element, as the painter gets it.
    UiDrawItem FillOf(const IUiObject& element) const {
        // Stays a default item if the element draws no fill. If it draws several, the last one
        // wins.
        UiDrawItem found;
        canvas.VisitDrawItems([&](const UiDrawItem& item) {
            if (item.element == &element && item.kind == UiDrawItem::Kind::Fill)
                found = item;
        });
        return found;
    }
    // The pressed look shrinks a button about its centre, so this point stays inside it for the
    // release too.
    Vec2 CentreOf(const IUiObject& element) const { return canvas.ScreenRect(element).Center(); }
};

TEST_F(HudFeedbackFixture, EveryButtonAndTheDriveControlLookPressedWhileHeld) {
    const IUiObject* buttons[] = {ui.addButton->button, ui.mergeButton->button,
                                  ui.speedButton->button, ui.damageButton->button};
    for (const IUiObject* control : buttons) {
        SCOPED_TRACE(control->Name());
        // Taken before the press, as both the held look and the look after release are compared
        // with it.
        const UiDrawItem idle = FillOf(*control);
        events.PointerDown(CentreOf(*control));
        const UiDrawItem held = FillOf(*control);
        // Compares the sum of the three channels, so the held colour has to be more than a tenth
        // darker overall, whatever its hue.
        EXPECT_LT(held.color.r + held.color.g + held.color.b,
                  0.9f * (idle.color.r + idle.color.g + idle.color.b))
            << "darker";
        EXPECT_LT(held.rect.Size().x, idle.rect.Size().x) << "and a little smaller";
        EXPECT_NEAR(held.rect.Center().x, idle.rect.Center().x, 0.5f) << "in its place";
        events.PointerUp(CentreOf(*control));
        EXPECT_EQ(FillOf(*control).color, idle.color) << "back once let go";
        EXPECT_EQ(FillOf(*control).rect.Size(), idle.rect.Size());
    }
    // The drive area is clear; its label darkens while a finger holds anywhere in it.
    const IUiObject& label = *hud.DriveLabel();
    const Color idleLabel = FillOf(label).color;
    events.PointerDown(CentreOf(*ui.trainControlPanel->trigger));
    EXPECT_LT(FillOf(label).color.g, 0.9f * idleLabel.g);
    events.PointerUp(CentreOf(*ui.trainControlPanel->trigger));
    EXPECT_EQ(FillOf(label).color, idleLabel);
    // The finish panel's button too.
    levels.complete.Raise();
    // Gives the panel time to come in before its button is read and pressed.
    tweens.Update(0.3f);
    const IUiObject& next = *ui.finishLevelPanel->nextButton;
    const Color idle = FillOf(next).color;
    events.PointerDown(CentreOf(next));
    EXPECT_NE(FillOf(next).color, idle);
    events.PointerUp(CentreOf(next));
}

TEST_F(HudFeedbackFixture, TheBannerMarksAWavesStartAndEachWavesEnd) {
    UiWaveBanner& banner = *ui.waveBanner;
    // Waits are given as parts of the banner's own message time, so the test holds if that time
    // changes.
    const float message = banner.MessageSeconds();
    EXPECT_FLOAT_EQ(banner.Group().Alpha(), 0.0f);
    EXPECT_FALSE(banner.Group().BlocksInput()) << "the field under it stays playable";

    // A level's first wave only starts.
    levels.startLoad.Raise(true);
    // Waves count from zero here and from one on the banner: index 0 reads as WAVE 1.
    waves.waveStart.Raise(0, 3);
    EXPECT_EQ(banner.Text().Text(), "WAVE 1");
    tweens.Update(message * 0.5f);
    EXPECT_FLOAT_EQ(banner.Group().Alpha(), 1.0f);
    // The extra 0.01 seconds carries the clock safely past the end of the message, whatever the
    // rounding of the two halves.
    tweens.Update(message * 0.5f + 0.01f);
    EXPECT_FLOAT_EQ(banner.Group().Alpha(), 0.0f);

    // Each later start ends the wave before it.
    waves.waveStart.Raise(1, 3);
    EXPECT_EQ(banner.Text().Text(), "WAVE 1 CLEARED");
    tweens.Update(message + 0.01f);
    EXPECT_EQ(banner.Text().Text(), "WAVE 2");
    tweens.Update(message * 0.5f);
    EXPECT_FLOAT_EQ(banner.Group().Alpha(), 1.0f);
    // Lets WAVE 2 run out, so the next part starts with an idle banner.
    tweens.Update(message);

    // A resumed level's start shows its wave without claiming one ended.
    levels.startLoad.Raise(false);
    waves.waveStart.Raise(2, 3);
    EXPECT_EQ(banner.Text().Text(), "WAVE 3");
    // The last wave's end is the finish panel's.
    waves.allComplete.Raise();
    EXPECT_FLOAT_EQ(banner.Group().Alpha(), 0.0f);
}

TEST_F(HudFeedbackFixture, TheGoldNumberPulsesAsCoinsLandAndWhenGoldIsSpent) {
    IUiText& gold = *ui.goldText;
    GoldCurrencyPanel& panel = *ui.GoldPanel();
    currency.SetCurrency(CurrencyType::Gold, 0);
    EXPECT_FLOAT_EQ(gold.Scale().x, 1.0f) << "the first amount shown does not pulse";
    currency.SetCurrency(CurrencyType::Gold, 25);
    EXPECT_EQ(gold.Text(), "25");
    EXPECT_FLOAT_EQ(gold.Scale().x, 1.0f) << "a gain waits for its coin";
    // Called by hand in place of a landing coin. The gain above changed the text but left the
    // scale alone.
    panel.Pulse();
    const float grown = gold.Scale().x;
    EXPECT_GT(grown, 1.1f);
    tweens.Update(0.1f);
    EXPECT_LT(gold.Scale().x, grown);
    // Together with the 0.1 seconds before, this makes 0.3, by which the pulse is over and the
    // scale is exactly 1 again.
    tweens.Update(0.2f);
    EXPECT_FLOAT_EQ(gold.Scale().x, 1.0f);
    currency.SetCurrency(CurrencyType::Gold, 25);
    EXPECT_FLOAT_EQ(gold.Scale().x, 1.0f) << "the same amount again does not pulse";
    // Going from 25 down to 5 is a spend, which has no coin to wait for.
    currency.SetCurrency(CurrencyType::Gold, 5);
    EXPECT_GT(gold.Scale().x, 1.1f) << "spending pulses at once";
    // Ends the spending pulse, so that the scale checked below starts from 1.
    tweens.Update(0.3f);

    // Both ways to a pulse are tried while still: the direct call and a spend.
    panel.SetStill(true);
    panel.Pulse();
    currency.SetCurrency(CurrencyType::Gold, 1);
    EXPECT_FLOAT_EQ(gold.Scale().x, 1.0f) << "still: the number only changes";
    EXPECT_EQ(gold.Text(), "1");
}

TEST_F(HudFeedbackFixture, TheLevelLineShowsTheLevelAndFromTheSecondTimeThroughTheRound) {
    struct Case {
        std::int32_t level;
        std::int32_t round;
        const char* shown;
    };
    // Level and round count from zero and are shown from one. The level runs on past the list of
    // five: 7 wraps to index 2 and reads LV 3, while the round is taken from its own counter.
    const Case cases[] = {{0, 0, "LEVEL 1"},
                          {4, 0, "LEVEL 5"},
                          {0, 1, "LV 1 \u2022 ROUND 2"},
                          {7, 2, "LV 3 \u2022 ROUND 3"}};
    for (const Case& c : cases) {
        levels.level = c.level;
        levels.round = c.round;
        // The line is written anew when a level starts, so level and round have to be set before
        // this.
        levels.startLoad.Raise(true);
        EXPECT_EQ(ui.levelText->Text(), c.shown);
    }
}

TEST_F(HudFeedbackFixture, TheFinishPanelShowsTheLevelsFiguresAndWhenTheListStartsAgain) {
    FinishLevelPanel& panel = *ui.finishLevelPanel;
    // Each kill is worth 40 gold: 30 kills make 1200, which the panel shows as +1.2K.
    test::StandingZombie zombie(40);
    levels.level = 3;
    // Has to come before the kills, because a level's start sets the figures back to zero.
    levels.startLoad.Raise(true);
    // The same zombie is killed 30 times; the figure counts the events and not different enemies.
    for (int i = 0; i < 30; ++i)
        enemies.KillEnemy(&zombie);
    // The count goes by how often the event is raised and needs no cell.
    for (int i = 0; i < 7; ++i)
        cellCleared.Raise(nullptr);
    levels.complete.Raise();
    EXPECT_EQ(panel.killsValue->Text(), "30");
    EXPECT_EQ(panel.goldValue->Text(), "+1.2K");
    EXPECT_EQ(panel.cellsValue->Text(), "7");
    EXPECT_EQ(panel.roundText->Text(), "") << "level 4 of 5 is not the last";
    // The last kill may come after the completion in the kill's subscribers.
    enemies.KillEnemy(&zombie);
    EXPECT_EQ(panel.killsValue->Text(), "31");

    // The last level of the list: the next round starts with the first.
    levels.level = 4;
    // Round 1 counts from zero and is the second time through, so the one to come is shown as
    // round 3.
    levels.round = 1;
    levels.startLoad.Raise(true);
    EXPECT_EQ(panel.killsValue->Text(), "0") << "figures start again with the level";
    levels.complete.Raise();
    EXPECT_EQ(panel.roundText->Text(), "Back to level 1, round 3");
}

}  // namespace
}  // namespace rr

namespace rr {
namespace {

TEST(FinishLevelPanelTest, TimesReadAsMinutesSecondsAndTenths) {
    // Rounding to tenths happens before the split into minutes, so 59.96 becomes 1:00.0 and not
    // 0:60.0. 257.1666 is 4 minutes and 17.1666 seconds, written 4:17.2, and the exact half in
    // 858.75 goes up to 14:18.8. Minutes run on past an hour, and a negative time or one that is
    // not a number reads as zero.
    const std::pair<double, const char*> cases[] = {
        {0.0, "0:00.0"},     {0.04, "0:00.0"},     {9.95, "0:10.0"},
        {59.96, "1:00.0"},   {257.1666, "4:17.2"}, {858.75, "14:18.8"},
        {3600.0, "60:00.0"}, {-5.0, "0:00.0"},     {std::nan(""), "0:00.0"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(FinishLevelPanel::FormatTime(seconds), text) << seconds;
}

}  // namespace
}  // namespace rr
