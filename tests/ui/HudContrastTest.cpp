/*
 * Measures how readable the display's texts are in a series of game states and fails where one
 * falls below 4.5:1. TextContrasts takes the canvas's draw items and mixes their colours itself:
 * the fills before a text, then the text, then the fills after it, and hands the two resulting
 * colours to Contrast. The fixture brings the bound display into a running level with priced
 * upgrades. The states then run one after another on that same display with no reset between them,
 * so their order is part of the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "support/HudRig.h"

namespace rr {
namespace {

// Colour contrast as the web's accessibility guidelines define it: the relative luminance of
// each sRGB colour, and (lighter + 0.05) / (darker + 0.05).
float Linear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
// Ignores alpha, so a translucent colour has to go through Over first. The weights add up to 1,
// which puts white at 1 and black at 0.
float Luminance(const Color& c) {
    return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}
// The order of the arguments does not matter. The 0.05 also keeps the divisor above zero for
// black: white on black gives 1.05 / 0.05 = 21, the highest value there is.
float Contrast(const Color& a, const Color& b) {
    const float la = Luminance(a);
    const float lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// A colour drawn over another with its alpha times an opacity.
Color Over(const Color& below, const Color& above, float opacity) {
    const float a = std::clamp(above.a * opacity, 0.0f, 1.0f);
    // The result is opaque because the colour below is taken as opaque. White at alpha 0.5 over
    // black gives 0.5 in each channel.
    return Color(below.r + (above.r - below.r) * a, below.g + (above.g - below.g) * a,
                 below.b + (above.b - below.b) * a, 1.0f);
}

// The lowest contrast of any shown text on what is drawn at its centre, over a field that may
// be as dark as black or as light as white; texts behind a layer that takes the pointer (a
// panel or screen over the game) are not meant to be read and are left out.
struct Finding {
    std::string text;
    float contrast;
};

std::vector<Finding> TextContrasts(const UiCanvas& canvas) {
    std::vector<UiDrawItem> items;
    std::vector<std::string> texts;
    canvas.VisitDrawItems([&](const UiDrawItem& item) {
        items.push_back(item);
        // Filled in step with items, so index i means the same item in both.
        texts.emplace_back(item.text);
    });
    std::vector<Finding> found;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const UiDrawItem& text = items[i];
        if (text.kind != UiDrawItem::Kind::Text || text.color.a * text.opacity <= 0.0f)
            continue;
        // The centre stands for the whole text: a fill that covers another part of it but not this
        // point is not counted.
        const Vec2 at = text.rect.Center();
        bool covered = false;
        // Above the possible maximum of 21, so the first field's result replaces it.
        float lowest = 1000.0f;
        for (const Color field : {Color(0, 0, 0), Color(1, 1, 1)}) {
            Color behind = field;
            // Items come in drawing order, so those before index i lie under the text. Other texts
            // are not mixed in.
            for (std::size_t j = 0; j < i; ++j) {
                const UiDrawItem& fill = items[j];
                if (fill.kind == UiDrawItem::Kind::Fill && fill.rect.Contains(at))
                    behind = Over(behind, fill.color, fill.opacity);
            }
            Color written = Over(behind, text.color, text.opacity);
            // Fills drawn after the text tint both the text and what is behind it, which can cost
            // contrast. Half-transparent black over white text on black leaves the background at 0
            // and takes the text to 0.5, so 21:1 drops to about 5.3:1.
            for (std::size_t j = i + 1; j < items.size(); ++j) {
                const UiDrawItem& fill = items[j];
                // A fully clear fill is passed over before the pointer check, so an invisible
                // touch area does not count as covering the text.
                if (fill.kind != UiDrawItem::Kind::Fill || !fill.rect.Contains(at) ||
                    fill.color.a * fill.opacity <= 0.0f)
                    continue;
                if (fill.element->CatchesPointer())
                    covered = true;
                behind = Over(behind, fill.color, fill.opacity);
                written = Over(written, fill.color, fill.opacity);
            }
            lowest = std::min(lowest, Contrast(written, behind));
        }
        if (!covered)
            found.push_back({texts[i], lowest});
    }
    return found;
}

struct HudContrastFixture : ::testing::Test, test::HudRig {
    void SetUp() override {
        BindHud();
        levels.loaded.Raise();
        // 60 lies between the 10 gold of the state that can afford nothing and the 200 and 5000 of
        // those that can, so the prices are checked in both of their colours.
        for (test::UiFakeUpgrade* u : {&speed, &damage, &add, &merge})
            u->SetPrice(60);
        waves.waveStart.Raise(0, 3);
        waves.enemyChange.Raise(4, 72);
        // startLoad shows the loading screen and loaded hides it again; in this order the display
        // is left uncovered.
        levels.startLoad.Raise(true);
        levels.loaded.Raise();
    }
    // ForceSet reaches the labels even when the value stays the same. The fakes start with notMax
    // false while a fresh button does not show that, so a plain Set(false) could leave the old
    // look.
    void AllUpgrades(bool canBuy, bool notMax) {
        for (test::UiFakeUpgrade* u : {&speed, &damage, &add, &merge}) {
            u->purchase.ForceSet(canBuy);
            u->notMax.ForceSet(notMax);
        }
    }
};

TEST_F(HudContrastFixture, EveryTextReadsAtLeastFourAndAHalfToOneInEveryState) {
    // Starts true, so that the state which binds the notice to it can then change it to false.
    Observable<bool> saving{true};
    struct State {
        const char* name;
        std::function<void()> enter;
    };
    // What a state sets stays for the later ones unless they change it. The screens that cover the
    // display come last, when the texts under them have already been checked.
    const State states[] = {
        {"every upgrade affordable",
         [&] {
             currency.SetCurrency(CurrencyType::Gold, 5000);
             AllUpgrades(true, true);
         }},
        {"no upgrade affordable",
         [&] {
             currency.SetCurrency(CurrencyType::Gold, 10);
             AllUpgrades(false, true);
         }},
        {"every upgrade at its maximum", [&] { AllUpgrades(false, false); }},
        {"the tutorial's first step",
         [&] {
             currency.SetCurrency(CurrencyType::Gold, 200);
             AllUpgrades(true, true);
             ui.upgradeAddButtonTutor->ActivateTutorial(true);
             // Leaves ADD as the one upgrade button that takes clicks. The cast gives the braced
             // list a single element type, which the loop needs.
             for (ITutorialAffected* c :
                  {ui.mergeButtonTutor, static_cast<ITutorialAffected*>(ui.trainControlPanel),
                   ui.upgradeDamageButtonTutor, ui.upgradeSpeedButtonTutor})
                 c->SetIgnoreClick(true);
             ui.tutorialGoal->SetActive(true);
             ui.tutorialHint->Show("Tap ADD first");
         }},
        {"progress not being saved",
         [&] {
             ui.saveNotice->Init(saving);
             saving.Set(false);
         }},
        {"the tutorial's last step",
         [&] {
             ui.trainControlPanel->ActivateTutorial(true);
             tweens.Update(0.2f);
         }},
        {"controls held",
         [&] { events.PointerDown(canvas.ScreenRect(*ui.addButton->button).Center()); }},
        {"a wave banner",
         [&] {
             waves.waveStart.Raise(1, 3);
             // Half way through its message the banner is fully opaque.
             tweens.Update(ui.waveBanner->MessageSeconds() * 0.5f);
         }},
        {"the finish panel after the last level",
         [&] {
             // Level 4 counts from zero and is the last of five, so the panel also shows its line
             // about going back to the first level.
             levels.level = 4;
             levels.round = 1;
             levels.complete.Raise();
             // The dimmer takes 0.3 seconds to fade in, so it is measured at its full strength.
             tweens.Update(0.3f);
         }},
        {"the loading screen", [&] { levels.startLoad.Raise(true); }},
        {"the credits over the pause panel",
         [&] {
             ui.pausePanel->Show(true);
             ui.creditsPanel->Show(true);
         }},
    };
    for (const State& state : states) {
        SCOPED_TRACE(state.name);
        state.enter();
        const std::vector<Finding> found = TextContrasts(canvas);
        // Without this a state whose texts were all covered or clear would pass with nothing
        // checked.
        EXPECT_FALSE(found.empty());
        for (const Finding& f : found)
            EXPECT_GE(f.contrast, 4.5f) << "'" << f.text << "'";
    }
}

// For the grey, 118 / 255 = 0.463 has a luminance of about 0.181, and 1.05 / 0.231 = 4.54, just
// over the limit the display is held to.
TEST(ContrastTest, FollowsTheGuidelinesFormula) {
    EXPECT_NEAR(Contrast(Color(0, 0, 0), Color(1, 1, 1)), 21.0f, 1e-3f);
    EXPECT_NEAR(Contrast(Color(0.5f, 0.5f, 0.5f), Color(0.5f, 0.5f, 0.5f)), 1.0f, 1e-6f);
    // The grey #767676 is the lightest that reads 4.5:1 on white.
    EXPECT_NEAR(Contrast(Color(118 / 255.0f, 118 / 255.0f, 118 / 255.0f), Color(1, 1, 1)), 4.54f,
                0.01f);
}

}  // namespace
}  // namespace rr
