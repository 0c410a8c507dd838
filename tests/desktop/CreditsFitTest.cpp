#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/TweenService.h"
#include "engine/render/FontAtlas.h"
#include "engine/ui/UiCanvas.h"
#include "support/NoticesFile.h"
#include "support/TestFont.h"
#include "ui/HudTemplate.h"

namespace rr {
namespace {

// A row of the credits holds a component's name and version from the left and its licence from
// the right; a long name, version or licence in THIRD_PARTY_NOTICES would run the two into each
// other. Every build's rows are laid out on the reference canvas in the regular face the
// display draws them in and measured, at normal and at large text.
TEST(CreditsFitTest, EveryRowOfEveryBuildKeepsItsNameAndLicenceApart) {
    if (!std::filesystem::exists(kTestFont))
        GTEST_SKIP() << kTestFont << " is not installed";
    FontAtlas atlas;
    const FontAtlas::LoadResult loaded = atlas.AddFont(kTestFont);
    ASSERT_TRUE(loaded.Ok()) << loaded.error;
    const std::vector<test::NoticeSection> sections = test::ReadNoticesFile();
    // The space a reader needs to see two texts as two.
    const float gap = 12.0f;
    for (const char* build : {"desktop", "web"}) {
        for (bool large : {false, true}) {
            SCOPED_TRACE(build + std::string(large ? " at large text" : ""));
            const GameCredits credits = test::CreditsOf(sections, build);
            ASSERT_FALSE(credits.components.empty());
            UiCanvas canvas;
            TweenService tweens;
            HudTemplate hud(canvas, HudSettings{}, NumberFormatter{}, tweens, credits);
            hud.SetLargeText(large);
            const CreditsPanel& panel = *hud.Container().creditsPanel;
            ASSERT_EQ(panel.componentTexts.size(), credits.components.size());
            auto width = [&](const IUiText& text) {
                return atlas.Measure(loaded.font, text.Text(), text.FontSize());
            };
            for (std::size_t i = 0; i < panel.componentTexts.size(); ++i) {
                const IUiText& name = *panel.componentTexts[i];
                const IUiText& licence = *panel.licenceTexts[i];
                const float room = canvas.ScreenRect(name).Size().x;
                EXPECT_LE(width(name) + gap + width(licence), room)
                    << "'" << name.Text() << "' and '" << licence.Text() << "'";
            }
            for (const IUiText* line : {panel.gameText, panel.versionText})
                EXPECT_LE(width(*line), canvas.ScreenRect(*line).Size().x) << line->Text();
        }
    }
}

}  // namespace
}  // namespace rr
