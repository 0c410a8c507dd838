#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/TweenService.h"
#include "engine/render/FontAtlas.h"
#include "engine/ui/UiCanvas.h"
#include "support/HudRig.h"
#include "support/PhoneShapes.h"
#include "support/ShippedData.h"
#include "support/TestFont.h"
#include "ui/CanvasGroupHelper.h"
#include "ui/HudTemplate.h"

namespace rr {
namespace {

// Sets the text of every label of that name to the widest text it shows in play.
void Widest(const HudTemplate& hud, const std::string& name, const std::string& text) {
    for (IUiText* label : hud.Texts())
        if (label->Name() == name)
            label->SetText(text);
}

// The display's texts that carry the game's own numbers or a switch's state, laid out as the
// display lays them out and measured in the face the painter draws them in (bold from 30
// reference pixels up): the wave banner with the largest wave the shipped levels hold, the
// next wave's line, the gains on SPEED and DAMAGE, the pause panel's buttons in every state and
// the rules' lines in both ways of driving. The canvas is the reference one, which a phone 360
// pixels wide shows scaled as a whole, so what fits here fits there.
class HudTextFitTest : public ::testing::Test, public test::HudRig {
  protected:
    void SetUp() override {
        if (!std::filesystem::exists(kTestFont) || !std::filesystem::exists(kTestBoldFont))
            GTEST_SKIP() << "the DejaVu fonts are not installed";
        regular_ = atlas_.AddFont(kTestFont);
        bold_ = atlas_.AddFont(kTestBoldFont);
        ASSERT_TRUE(regular_.Ok() && bold_.Ok());
        data_ = ShippedDesignerData();
        BindHud();
        levels.loaded.Raise();
    }

    // How much of its own rectangle the text leaves free; negative when it runs over.
    float Room(const IUiText& text) const {
        const int font = text.FontSize() >= 30.0f ? bold_.font : regular_.font;
        return canvas.ScreenRect(text).Size().x / canvas.CanvasScale() -
               atlas_.Measure(font, text.Text(), text.FontSize());
    }
    void ExpectFits(const IUiText& text, float margin = 8.0f) const {
        EXPECT_GE(Room(text), margin) << "\"" << text.Text() << "\"";
    }

    FontAtlas atlas_;
    FontAtlas::LoadResult regular_;
    FontAtlas::LoadResult bold_;
    DesignerData data_;
};

TEST_F(HudTextFitTest, TheBannerAndTheNextWaveLineHoldTheLargestWave) {
    std::int32_t waveCount = 0;
    std::int32_t largest = 0;
    for (const LevelData& level : data_.levels) {
        waveCount = std::max(waveCount, static_cast<std::int32_t>(level.enemiesPerWave.size()));
        for (std::int32_t total : level.enemiesPerWave)
            largest = std::max(largest, total);
    }
    ASSERT_GT(largest, 0);
    // The largest wave as the last of the longest level, and the wave before it nearly cleared.
    waves.waveTotals = {{waveCount - 2, 1}, {waveCount - 1, largest}};
    levels.startLoad.Raise(false);
    waves.waveStart.Raise(waveCount - 2, waveCount);
    waves.enemyChange.Raise(1, 1);
    ASSERT_TRUE(ui.nextWave.panel->ActiveInHierarchy());
    ExpectFits(*ui.nextWave.text);
    waves.waveStart.Raise(waveCount - 1, waveCount);
    IUiText& banner = ui.waveBanner->Text();
    tweens.Update(ui.waveBanner->MessageSeconds() + 0.01f);
    ASSERT_NE(banner.Text().find(std::to_string(largest)), std::string::npos) << banner.Text();
    ExpectFits(banner, 16.0f);
}

TEST_F(HudTextFitTest, TheGainsThePauseButtonsAndTheRulesFitTheirPlaces) {
    for (const UiMonoUpgradeButton* button : {ui.speedButton, ui.damageButton}) {
        // The widest gain a balance could give a button.
        button->gainText->SetText("+100%");
        ExpectFits(*button->gainText);
    }
    PausePanel& pause = *ui.pausePanel;
    CanvasGroupHelper::Show(*pause.cg, true);
    const std::string states[][2] = {{pause.soundOnText, pause.soundOffText},
                                     {pause.vibrationOnText, pause.vibrationOffText},
                                     {pause.motionFullText, pause.motionReducedText},
                                     {pause.driveHoldText, pause.driveTapText}};
    IUiText* switches[] = {pause.soundText, pause.vibrationText, pause.motionText, pause.driveText};
    for (int i = 0; i < 4; ++i) {
        for (const std::string& state : states[i]) {
            switches[i]->SetText(state);
            ExpectFits(*switches[i]);
        }
    }
    HowToPlayPanel& rules = *ui.howToPlayPanel;
    ASSERT_EQ(rules.lineTexts.size(), HowToPlayPanel::kLineCount);
    for (bool tap : {false, true}) {
        // Two-digit limits and three-digit gains, the widest the numbers can make the lines.
        const std::vector<std::string> lines =
            HowToPlayPanel::Lines({tap, 12, 12, 100.0f, 100.0f}, ui.Formatter());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            rules.lineTexts[i]->SetText(lines[i]);
            ExpectFits(*rules.lineTexts[i], 0.0f);
        }
    }
}

// Every text of the display, at normal and at large size and with the widest text it shows in
// play, keeps inside its place on every phone shape: as wide as the face the display draws it
// in makes it, and its capitals as tall.
TEST_F(HudTextFitTest, EveryTextFitsItsPlaceAtNormalAndLargeSizeOnEveryShape) {
    for (const test::PhoneShape& shape : test::PhoneShapes()) {
        for (bool large : {false, true}) {
            const std::string where = shape.Name() + (large ? " large" : " normal");
            UiCanvas canvas(shape.size);
            canvas.SetSafeInsets(shape.insets);
            TweenService tweens;
            HudSettings settings;
            settings.quitButton = true;
            HudTemplate hud(canvas, settings, NumberFormatter{}, tweens);
            hud.SetLargeText(large);
            const HudFeedbackSettings& f = settings.feedback;
            Widest(hud, "goldText", "999K");
            Widest(hud, "levelText", "lvl10");
            hud.Container().levelText->SetText(f.shortLevelPrefix + "7 " + f.roundPrefix + "12");
            Widest(hud, "WaveCountText", "10/10");
            Widest(hud, "enemyleftText", "999/999");
            Widest(hud, "priceText", "999K");
            Widest(hud, "bannerText", f.waveStartPrefix + "10" + f.waveClearedSuffix);
            Widest(hud, "hintText", "Tap " + settings.mergeTitle + " first");
            Widest(hud, "value", "999K");
            const PausePanel& pause = *hud.Container().pausePanel;
            pause.soundText->SetText(settings.soundOffText);
            pause.vibrationText->SetText(settings.vibrationOffText);
            pause.motionText->SetText(settings.motionReducedText);
            pause.driveText->SetText(settings.driveHoldSwitchText);
            pause.textSizeText->SetText(settings.textNormalText);
            const float scale = canvas.CanvasScale();
            for (const IUiText* text : hud.Texts()) {
                if (text->Text().empty())
                    continue;
                // As the display's painter chooses the face.
                const int font = text->FontSize() >= 30.0f ? bold_.font : regular_.font;
                const float width = atlas_.Measure(font, text->Text(), text->FontSize());
                const Vec2 room = canvas.ScreenRect(*text).Size() / scale;
                EXPECT_LE(width, room.x + 0.5f)
                    << text->Name() << " \"" << text->Text() << "\" at " << where;
                EXPECT_LE(0.73f * text->FontSize(), room.y + 0.5f)
                    << text->Name() << " \"" << text->Text() << "\" at " << where;
            }
        }
    }
}

}  // namespace
}  // namespace rr
