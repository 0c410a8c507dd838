/*
 * Drives the credits panel by taps and the back key in a running game rig, and compares its texts
 * with the third-party notices read from disk. The panel lies over the pause panel, so the tests
 * follow both together with the pause state: Back on the panel returns to the pause, while the
 * back key ends the pause and closes the credits with it. The shortening of version strings is
 * checked apart, without a rig.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/MemoryKeyValueStore.h"
#include "engine/ui/UiCanvas.h"
#include "support/GameRig.h"
#include "support/NoticesFile.h"
#include "support/TestLevels.h"

namespace rr {
namespace {

#ifdef __EMSCRIPTEN__
// Picks which build's notices are expected, so the same test holds for both targets.
constexpr const char* kBuild = "web";
#else
constexpr const char* kBuild = "desktop";
#endif

class CreditsTest : public ::testing::Test {
  protected:
    void SetUp() override { rig_.Start(); }

    CreditsPanel& credits() { return *rig_.root->uiContainer->creditsPanel; }
    PausePanel& pause() { return *rig_.root->uiContainer->pausePanel; }
    bool Paused() { return rig_.root->feedbackContainer->pauseController->IsPaused().Value(); }
    // All three must agree: a group at full alpha that let the pointer through, or ignored it,
    // would not count as shown.
    static bool Shown(const IUiFadeGroup& group) {
        return group.Alpha() == 1.0f && group.BlocksInput() && group.Interactable();
    }

    // Must stay above rig_: members are built in declaration order, and rig_ is built from store_.
    MemoryKeyValueStore store_;
    GameRig rig_{store_, TestDesignerData({MakeRectLevel("a", 16, 16, {6, 6}, {10, 10})})};
};

TEST_F(CreditsTest, OpenFromThePausePanelAndCloseWithBackOrWhenThePauseEnds) {
    EXPECT_FALSE(Shown(*credits().cg));
    rig_.Tap(*pause().pauseButton);
    ASSERT_TRUE(Paused());
    EXPECT_FALSE(Shown(*credits().cg)) << "a pause opens on the pause panel";

    rig_.Tap(*credits().creditsButton);
    EXPECT_TRUE(Shown(*credits().cg));
    int resumes = 0;
    Subscription resume = pause().resumeButton->OnPress().Subscribe([&] { ++resumes; });
    rig_.Tap(*pause().resumeButton);
    EXPECT_EQ(resumes, 0) << "the credits lie over the pause panel and take the pointer";
    EXPECT_TRUE(Paused());

    rig_.Tap(*credits().backButton);
    EXPECT_FALSE(Shown(*credits().cg));
    EXPECT_TRUE(Shown(*pause().cg)) << "Back returns to the pause panel";
    EXPECT_TRUE(Paused());

    // The back key (Escape) with the credits open resumes the game, and the next pause opens
    // on the pause panel again.
    rig_.Tap(*credits().creditsButton);
    ASSERT_TRUE(Shown(*credits().cg));
    rig_.engine.loop.PostBack();
    rig_.RunFrames(1);
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(Shown(*credits().cg));
    rig_.Tap(*pause().pauseButton);
    EXPECT_TRUE(Paused());
    EXPECT_FALSE(Shown(*credits().cg));
    rig_.Tap(*pause().resumeButton);
    // The subscription has been counting since the first pause. The covered tap and the back key
    // added nothing, so only this last tap counts.
    EXPECT_EQ(resumes, 1);
}

TEST_F(CreditsTest, ListTheGameItsVersionAndEveryComponentOfTheNoticesForThisBuild) {
    const GameCredits expected = test::CreditsOf(test::ReadNoticesFile(), kBuild);
    ASSERT_GE(expected.components.size(), 5u)
        << "THIRD_PARTY_NOTICES has too few sections for " << kBuild;

    CreditsPanel& panel = credits();
    EXPECT_EQ(panel.gameText->Text(), "Railring");
    // The commit the build is made from, or what stands for it where there is none.
    EXPECT_GT(panel.versionText->Text().size(), std::string("version ").size());
    // These stop the test on a mismatch, because the loop below indexes both lists by the expected
    // count.
    ASSERT_EQ(panel.componentTexts.size(), expected.components.size());
    ASSERT_EQ(panel.licenceTexts.size(), expected.components.size());
    for (std::size_t i = 0; i < expected.components.size(); ++i) {
        const GameCredits::Component& component = expected.components[i];
        SCOPED_TRACE(component.name);
        EXPECT_EQ(panel.componentTexts[i]->Text(),
                  component.name + " " + GameCredits::ShortVersion(component.version));
        EXPECT_EQ(panel.licenceTexts[i]->Text(), component.licence);
    }
}

TEST(CreditsVersionTest, ASnapshotShowsItsDateAndAnyOtherVersionStaysAsItIs) {
    // Only "~git", eight digits and a dot make a date here: "1.0~git2022" has too few digits and
    // "1.0~gitabcdefgh.1" has letters, so both come back unchanged, as does an empty string.
    const std::pair<const char*, const char*> cases[] = {
        {"0.0~git20220908.8b5f1f3", "git 20220908"},
        {"2.26.5", "2.26.5"},
        {"1.0~git2022", "1.0~git2022"},
        {"1.0~gitabcdefgh.1", "1.0~gitabcdefgh.1"},
        {"", ""},
    };
    for (const auto& [version, shown] : cases)
        EXPECT_EQ(GameCredits::ShortVersion(version), shown) << version;
}

}  // namespace
}  // namespace rr
