#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/MemoryKeyValueStore.h"
#include "engine/ui/UiCanvas.h"
#include "support/GameRig.h"
#include "support/TestLevels.h"

namespace rr {
namespace {

#ifdef __EMSCRIPTEN__
constexpr const char* kBuild = "web";
#else
constexpr const char* kBuild = "desktop";
#endif

// A section of THIRD_PARTY_NOTICES: its component, licence and the builds it goes into.
struct NoticeSection {
    std::string name;
    std::string licence;
    std::string builds;
};

// The sections of the notices file, read as a person reads it: a rule, the component's name,
// its indented fields, a rule.
std::vector<NoticeSection> ReadNotices() {
    std::ifstream in(std::filesystem::path(RAILRING_SOURCE_DIR) / "THIRD_PARTY_NOTICES");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    std::vector<NoticeSection> sections;
    const std::string rule(78, '=');
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i] != rule || lines[i + 1].empty() || lines[i + 1][0] == ' ' ||
            lines[i + 1] == rule)
            continue;
        NoticeSection section{lines[i + 1], "", ""};
        for (std::size_t j = i + 2; j < lines.size() && lines[j] != rule; ++j) {
            const std::string& field = lines[j];
            if (field.rfind("  Licence: ", 0) == 0)
                section.licence = field.substr(11);
            if (field.rfind("  Builds: ", 0) == 0)
                section.builds = field.substr(10);
        }
        sections.push_back(section);
    }
    return sections;
}

class CreditsTest : public ::testing::Test {
  protected:
    void SetUp() override { rig.Start(); }

    CreditsPanel& credits() { return *rig.root->UiContainer->CreditsPanel; }
    PausePanel& pause() { return *rig.root->UiContainer->PausePanel; }
    bool Paused() { return rig.root->FeedbackContainer->pauseController->IsPaused().Value(); }
    static bool Shown(const IUiFadeGroup& group) {
        return group.Alpha() == 1.0f && group.BlocksInput() && group.Interactable();
    }

    MemoryKeyValueStore store;
    GameRig rig{store, TestDesignerData({MakeRectLevel("a", 16, 16, {6, 6}, {10, 10})})};
};

TEST_F(CreditsTest, OpenFromThePausePanelAndCloseWithBackOrWhenThePauseEnds) {
    EXPECT_FALSE(Shown(*credits().cg));
    rig.Tap(*pause().PauseButton);
    ASSERT_TRUE(Paused());
    EXPECT_FALSE(Shown(*credits().cg)) << "a pause opens on the pause panel";

    rig.Tap(*credits().CreditsButton);
    EXPECT_TRUE(Shown(*credits().cg));
    int resumes = 0;
    Subscription resume = pause().ResumeButton->OnPress().Subscribe([&] { ++resumes; });
    rig.Tap(*pause().ResumeButton);
    EXPECT_EQ(resumes, 0) << "the credits lie over the pause panel and take the pointer";
    EXPECT_TRUE(Paused());

    rig.Tap(*credits().BackButton);
    EXPECT_FALSE(Shown(*credits().cg));
    EXPECT_TRUE(Shown(*pause().cg)) << "Back returns to the pause panel";
    EXPECT_TRUE(Paused());

    // The back key (Escape) with the credits open resumes the game, and the next pause opens
    // on the pause panel again.
    rig.Tap(*credits().CreditsButton);
    ASSERT_TRUE(Shown(*credits().cg));
    rig.engine.loop.PostBack();
    rig.RunFrames(1);
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(Shown(*credits().cg));
    rig.Tap(*pause().PauseButton);
    EXPECT_TRUE(Paused());
    EXPECT_FALSE(Shown(*credits().cg));
    rig.Tap(*pause().ResumeButton);
    EXPECT_EQ(resumes, 1);
}

TEST_F(CreditsTest, ListTheGameItsVersionAndEveryComponentOfTheNoticesForThisBuild) {
    std::vector<NoticeSection> expected;
    for (const NoticeSection& s : ReadNotices()) {
        if (s.builds.find(kBuild) != std::string::npos)
            expected.push_back(s);
    }
    ASSERT_GE(expected.size(), 5u) << "THIRD_PARTY_NOTICES has too few sections for " << kBuild;

    CreditsPanel& panel = credits();
    EXPECT_EQ(panel.gameText->Text(), "Railring");
    // The commit the build is made from, or what stands for it where there is none.
    EXPECT_GT(panel.versionText->Text().size(), std::string("version ").size());
    ASSERT_EQ(panel.componentTexts.size(), expected.size());
    ASSERT_EQ(panel.licenceTexts.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        const std::string& row = panel.componentTexts[i]->Text();
        EXPECT_EQ(row.rfind(expected[i].name + " ", 0), 0u) << row;
        EXPECT_GT(row.size(), expected[i].name.size() + 1) << "a version follows the name";
        EXPECT_EQ(panel.licenceTexts[i]->Text(), expected[i].licence);
    }
}

}  // namespace
}  // namespace rr
