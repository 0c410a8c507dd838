#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/MemoryKeyValueStore.h"
#include "engine/ui/UiCanvas.h"
#include "support/GameRig.h"
#include "support/TestLevels.h"
#include "ui/CanvasGroupHelper.h"

namespace rr {
namespace {

// Where every shown node of the scene stands, and how large it is.
struct NodeState {
    // The fields are compared with exact equality, so the smallest drift counts as a move.
    std::string name;
    Vec3 position;
    Vec3 scale;
    bool operator==(const NodeState&) const = default;
};

// The first node that stands elsewhere, or none.
std::string FirstMoved(const std::vector<NodeState>& before, const std::vector<NodeState>& after) {
    // Sizes are compared first, because the loop below indexes both lists with the same i. A
    // difference at index 3 gives the node's name followed by " at 3".
    if (before.size() != after.size())
        return "the number of shown nodes changed";
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (!(before[i] == after[i]))
            return before[i].name + " at " + std::to_string(i);
    }
    return "";
}

// World values are recorded, so a moving parent shows in its children too. Two snapshots are
// matched by place in the list, which relies on the scene visiting its nodes in the same order
// each time.
std::vector<NodeState> Snapshot(SceneGraph& scene) {
    std::vector<NodeState> nodes;
    scene.ForEachActive([&](SceneNode& node) {
        nodes.push_back({node.Name(), node.WorldPosition(), node.LossyScale()});
    });
    return nodes;
}

class PauseTest : public ::testing::Test {
  protected:
    void SetUp() override { rig_.Start(); }

    // A finger on the element's centre, down and up over two frames, as a player taps.
    void Tap(const IUiObject& element) {
        const Vec2 at = rig_.session->Canvas().ScreenRect(element).Center();
        rig_.engine.loop.PostPointerDown(at);
        rig_.RunFrames(1);
        rig_.engine.loop.PostPointerUp(at);
        rig_.RunFrames(1);
    }

    PausePanel& panel() { return *rig_.root->uiContainer->pausePanel; }
    bool Paused() { return rig_.root->feedbackContainer->pauseController->IsPaused().Value(); }
    bool PanelShown() { return panel().cg->Alpha() == 1.0f && panel().cg->BlocksInput(); }

    MemoryKeyValueStore store_;
    GameRig rig_{store_, TestDesignerData({MakeRectLevel("a", 16, 16, {6, 6}, {10, 10})})};
};

TEST_F(PauseTest, PausedNothingMovesAndNoPressReachesTheControlsBehindThePanel) {
    GamePlayContainer& play = rig_.play();
    // The drive stays held all through: only the pause keeps the train still.
    play.inputController->SetIsPressed(true);
    rig_.RunFrames(300);
    ASSERT_FALSE(play.enemyContainer->enemyController->enemies().empty());
    EXPECT_FALSE(PanelShown());

    Tap(*panel().pauseButton);
    ASSERT_TRUE(Paused());
    EXPECT_TRUE(PanelShown());
    const std::vector<NodeState> before = Snapshot(rig_.engine.scene);
    const double time = rig_.engine.clock.Time();
    const std::int32_t gold = play.currencyManager->GetCurrency(CurrencyType::Gold);

    int addPresses = 0;
    UiContainer& ui = *rig_.root->uiContainer;
    Subscription add = ui.addButton->button->OnPress().Subscribe([&] { ++addPresses; });
    // The drive control is tapped on its label: the centre of its area may lie under one of the
    // panel's buttons, which would take the tap.
    for (int i = 0; i < 5; ++i) {
        Tap(*ui.addButton->button);
        Tap(*rig_.root->hud->DriveLabel());
        rig_.RunFrames(60);
    }
    EXPECT_EQ(addPresses, 0);
    // A release on the drive control would have let it go.
    EXPECT_TRUE(play.inputController->IsPressed());
    EXPECT_EQ(rig_.engine.clock.Time(), time);
    EXPECT_EQ(play.currencyManager->GetCurrency(CurrencyType::Gold), gold);
    EXPECT_EQ(FirstMoved(before, Snapshot(rig_.engine.scene)), "") << "moved while paused";

    Tap(*panel().resumeButton);
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(PanelShown());
    rig_.RunFrames(60);
    EXPECT_GT(rig_.engine.clock.Time(), time);
    EXPECT_NE(FirstMoved(before, Snapshot(rig_.engine.scene)), "");
    Tap(*ui.addButton->button);
    EXPECT_EQ(addPresses, 1) << "the controls answer again once the panel is gone";
}

TEST_F(PauseTest, AfterAFocusLossOrTheBackgroundTheGameComesBackPaused) {
    rig_.engine.loop.PostFocusChanged(false);
    rig_.RunFrames(1);
    EXPECT_TRUE(Paused());
    rig_.engine.loop.PostFocusChanged(true);
    rig_.RunFrames(30);
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(PanelShown());

    // Back (Escape) resumes a paused game and pauses a running one.
    rig_.engine.loop.PostBack();
    rig_.RunFrames(1);
    EXPECT_FALSE(Paused());
    rig_.engine.loop.PostBack();
    rig_.RunFrames(1);
    EXPECT_TRUE(Paused());
    rig_.engine.loop.PostBack();
    rig_.RunFrames(1);

    rig_.engine.loop.PostPaused(true);
    rig_.RunFrames(1);
    rig_.engine.loop.PostPaused(false);
    rig_.RunFrames(1);
    EXPECT_TRUE(Paused());
    // The focus loss still saves, as before there was a pause.
    EXPECT_TRUE(store_.HasKey("TrainData"));
}

TEST_F(PauseTest, TheSwitchesOnThePanelAreStoredAndTheSoundOneMutesTheDevice) {
    rig_.engine.loop.PostBack();
    rig_.RunFrames(1);
    EXPECT_EQ(panel().soundText->Text(), "SOUND: ON");
    Tap(*panel().soundButton);
    Tap(*panel().vibrationButton);
    EXPECT_TRUE(rig_.audio.IsMuted());
    EXPECT_EQ(panel().soundText->Text(), "SOUND: OFF");
    EXPECT_EQ(panel().vibrationText->Text(), "VIBRATION: OFF");
    EXPECT_EQ(store_.GetString("Settings"), R"({"sound":false,"vibration":false})");
    Tap(*panel().soundButton);
    EXPECT_FALSE(rig_.audio.IsMuted());
    EXPECT_EQ(rig_.audio.played.back(), SoundKind::ButtonPress) << "switching on is heard";
    Tap(*panel().soundButton);
    rig_.Quit();

    GameRig next(store_, TestDesignerData({MakeRectLevel("a", 16, 16, {6, 6}, {10, 10})}));
    next.Start();
    EXPECT_TRUE(next.audio.IsMuted());
    EXPECT_EQ(next.root->uiContainer->pausePanel->soundText->Text(), "SOUND: OFF");
    EXPECT_FALSE(next.root->feedbackContainer->settings->VibrationOn().Value());
}

// The drive switch on the panel turns the drive control to tap and back; the choice is stored
// and the next run starts with it, its label and the control's saying so.
TEST_F(PauseTest, TheDriveSwitchIsStoredAndTurnsTheControlToTapping) {
    UiTrainControlPanel& drive = *rig_.root->uiContainer->trainControlPanel;
    EXPECT_EQ(drive.label->Text(), "HOLD TO DRIVE");
    Tap(*panel().pauseButton);
    EXPECT_EQ(panel().driveText->Text(), "DRIVE: HOLD");
    Tap(*panel().driveButton);
    EXPECT_EQ(panel().driveText->Text(), "DRIVE: TAP");
    EXPECT_EQ(store_.GetString("Settings"), R"({"sound":true,"vibration":true,"drive":"tap"})");
    EXPECT_TRUE(drive.TapToDrive());
    EXPECT_EQ(drive.label->Text(), "TAP TO DRIVE");
    Tap(*panel().resumeButton);
    rig_.Quit();

    GameRig next(store_, TestDesignerData({MakeRectLevel("a", 16, 16, {6, 6}, {10, 10})}));
    next.Start();
    UiContainer& ui = *next.root->uiContainer;
    EXPECT_TRUE(ui.trainControlPanel->TapToDrive());
    EXPECT_EQ(ui.pausePanel->driveText->Text(), "DRIVE: TAP");
    EXPECT_EQ(ui.trainControlPanel->label->Text(), "TAP TO DRIVE");
}

// HOW TO PLAY opens the rules over the panel with the game's own numbers: the carriage limit as
// it stands and the gains the SPEED and DAMAGE buttons show; BACK and any change of the pause
// close them, so the next pause opens on the panel.
TEST_F(PauseTest, HowToPlayShowsTheGamesNumbersAndBackReturnsToThePanel) {
    UiContainer& ui = *rig_.root->uiContainer;
    HowToPlayPanel& rules = *ui.howToPlayPanel;
    auto shown = [](const IUiFadeGroup& cg) { return cg.Alpha() == 1.0f && cg.BlocksInput(); };
    EXPECT_FALSE(shown(*rules.cg));
    Tap(*panel().pauseButton);
    Tap(*rules.howToPlayButton);
    ASSERT_TRUE(shown(*rules.cg));
    std::string text;
    for (const IUiText* line : rules.lineTexts)
        text += line->Text() + "\n";
    const std::int32_t limit = rig_.play().trainContainer->addUpgradeManager->MaxCarriageCount();
    EXPECT_NE(text.find("At most " + std::to_string(limit) + " carriages"), std::string::npos)
        << text;
    EXPECT_NE(text.find("hold below"), std::string::npos) << text;
    for (const UiMonoUpgradeButton* button : {ui.speedButton, ui.damageButton}) {
        const std::string gain = button->gainText->Text();
        ASSERT_EQ(gain.front(), '+');
        EXPECT_NE(text.find("by " + gain.substr(1) + " of"), std::string::npos) << text;
    }
    Tap(*rules.backButton);
    EXPECT_FALSE(shown(*rules.cg));
    EXPECT_TRUE(PanelShown());

    // Opened again after switching to tap, the drive line follows the switch.
    Tap(*panel().driveButton);
    Tap(*rules.howToPlayButton);
    EXPECT_EQ(rules.lineTexts[1]->Text(), "tap below to go, tap again to stop");
    Tap(*rules.backButton);
    Tap(*rules.howToPlayButton);
    rig_.engine.loop.PostBack();
    rig_.RunFrames(1);
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(shown(*rules.cg)) << "a resume closes the rules";
}

// The text size switch on the panel makes every text of the display bigger at once, is
// stored, and the next run starts with large text.
TEST_F(PauseTest, TheTextSizeSwitchGrowsEveryTextAndIsKeptForTheNextRun) {
    rig_.engine.loop.PostBack();
    rig_.RunFrames(1);
    ASSERT_NE(panel().textSizeButton, nullptr);
    EXPECT_EQ(panel().textSizeText->Text(), "TEXT: NORMAL");
    const UiContainer& ui = *rig_.root->uiContainer;
    const IUiText* texts[] = {ui.goldText, ui.levelText, ui.enemyLeftText, ui.addButton->priceText,
                              panel().soundText};
    std::vector<float> normal;
    for (const IUiText* text : texts)
        normal.push_back(text->FontSize());
    Tap(*panel().textSizeButton);
    EXPECT_EQ(panel().textSizeText->Text(), "TEXT: LARGE");
    EXPECT_TRUE(rig_.root->hud->LargeText());
    for (std::size_t i = 0; i < std::size(texts); ++i)
        EXPECT_GT(texts[i]->FontSize(), normal[i]) << texts[i]->Name();
    EXPECT_EQ(store_.GetString("Settings"),
              R"({"sound":true,"vibration":true,"textSize":"large"})");
    rig_.Quit();

    GameRig next(store_, TestDesignerData({MakeRectLevel("a", 16, 16, {6, 6}, {10, 10})}));
    next.Start();
    EXPECT_TRUE(next.root->hud->LargeText());
    EXPECT_EQ(next.root->uiContainer->pausePanel->textSizeText->Text(), "TEXT: LARGE");
    EXPECT_GT(next.root->uiContainer->levelText->FontSize(), normal[1]);
}

}  // namespace
}  // namespace rr
