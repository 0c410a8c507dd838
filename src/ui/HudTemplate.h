#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ITweenService.h"
#include "platform/IUiCanvas.h"
#include "ui/CreditsPanel.h"
#include "ui/FinishLevelPanel.h"
#include "ui/GameCredits.h"
#include "ui/HowToPlayPanel.h"
#include "ui/HudLayout.h"
#include "ui/HudSettings.h"
#include "ui/IHudView.h"
#include "ui/LevelListPanel.h"
#include "ui/LoadingScreen.h"
#include "ui/NumberFormatter.h"
#include "ui/OffscreenEnemyArrows.h"
#include "ui/PausePanel.h"
#include "ui/UiContainer.h"
#include "ui/UiMonoUpgradeButton.h"
#include "ui/UiRewards.h"
#include "ui/UiSaveNotice.h"
#include "ui/UiTrainControlPanel.h"
#include "ui/UiTutorialHint.h"
#include "ui/UiTutorialPointer.h"
#include "ui/UiWaveBanner.h"

namespace rr {

// Builds the portrait head-up display on a canvas and owns its scene components: gold and the
// level line top left, wave and kills top centre, the four upgrade buttons (add, merge, speed,
// damage) in a row at the bottom over the see-through drive area that fills the lower part of
// the screen, the wave banner and the tutorial's goal line and hint over the field, the finish
// panel centred over a dimmer and the loading screen over everything, and over those the pause
// panel and the credits and how-to-play screens it opens; the credits list `credits`. Panels and
// buttons keep inside the canvas's safe area, at the places HudLayout gives. The container it
// fills is still to be bound with Init.
class HudTemplate final : public IHudView {
  public:
    HudTemplate(IUiCanvas& canvas, const HudSettings& settings, NumberFormatter numberFormatter,
                ITweenService& tweens, const GameCredits& credits = GameCredits{});
    HudTemplate(const HudTemplate&) = delete;
    HudTemplate& operator=(const HudTemplate&) = delete;

    UiContainer& Container() { return container_; }
    const HudLayout& Layout() const { return layout_; }
    // The drive control's visible label, inside its touch area.
    IUiObject* DriveLabel() const { return driveLabel_; }
    // The arrows towards zombies off the screen, still to be bound with Init.
    OffscreenEnemyArrows& Arrows() { return arrows_; }
    // The rewards, still to be bound with InitRewards.
    UiRewards& Rewards() { return rewards_; }
    // Once the container is bound: binds the rewards, and makes every animation of the display
    // follow the reduced-motion switch.
    void InitRewards(const UiRewardServices& services);
    // Every panel built so far that must not overlap another.
    const std::vector<const IUiObject*>& Panels() const { return panels_; }

    // Builds the level list with a row for each of levelCount levels, over everything else, and
    // the buttons on the pause and finish panels that open it.
    void BuildLevelList(std::int32_t levelCount);

    Vec2 ScreenSize() const override;
    UiScreenRect FieldView() const override;

    // Places every panel anew for the canvas as it is now: the front end calls it when the
    // screen or its safe area changes, and a turn between portrait and landscape moves the
    // upgrade buttons between the row under the field and the columns beside it.
    void Relayout();
    // Every text at its large size, or back at its normal one.
    void SetLargeText(bool large);
    bool LargeText() const { return largeText_; }
    // Every text of the display, in the order they were made.
    std::vector<IUiText*> Texts() const;

  private:
    // A text and its sizes at normal and at large text.
    struct SizedText {
        IUiText* text;
        float size;
        float large;
    };
    bool SafeAreaIsLandscape() const;
    void PlacePausePanel();
    void PlaceCreditsPanel();
    void PlaceHowToPlayPanel();
    void PlaceFinishPanel();
    void BuildTopBar();
    void BuildUpgradeButton(UiMonoUpgradeButton& button, const std::string& title, int place,
                            bool showsLevel);
    void BuildDriveControl();
    void BuildArrows();
    void BuildFinishPanel();
    void BuildBannerAndTutorialLines();
    // The confetti's layer lies under the banner; the sparks' and coins' over the controls and
    // under the finish and pause panels.
    void BuildRewardsBehindBanner();
    void BuildRewardsOverControls();
    void BuildLoadingScreen();
    // A tag with a word and an arrow under it, placed by rect, hidden until the tutorial
    // shows it.
    IUiObject* PointerTag(const std::string& name, IUiObject* parent, const UiRect& rect,
                          const std::string& word, const std::string& arrow,
                          IUiText** wordText = nullptr, IUiText** arrowText = nullptr);
    // Raises the drive label while a tutorial pointer shows, so that the pointer stands in the
    // lane under it, out of the field, and lowers it after.
    void RaiseDriveLabel(bool shown);
    void BuildPauseButton();
    void BuildPausePanel();
    void BuildSaveNotice();
    void BuildCreditsButton(IUiObject* pausePanel);
    void BuildCreditsPanel(const GameCredits& credits);
    void BuildHowToPlayPanel();
    // The small pictures beside the rules, drawn in plain shapes: the loop and its train, enemy
    // ground taken, a merge, the carriage limit, SPEED and DAMAGE.
    void DrawRulePicture(int rule, IUiObject* picture);
    // A screen over the whole display, with a dimmer under its contents that takes the pointer.
    IUiFadeGroup* DimmedScreen(const std::string& name);
    // A filled shape in its parent, by its top-left corner and size.
    IUiObject* Shape(IUiObject* parent, float x, float y, float w, float h, const Color& color);
    // A button across the foot of its parent, `gap` pixels above its bottom edge.
    IUiButton* FootButton(const std::string& name, IUiObject* parent, float gap, const Vec2& size,
                          const std::string& text, float textSize);
    // largeSize, where given, is the text's size at large text instead of the settings' rule.
    IUiText* Label(const std::string& name, IUiObject* parent, const UiRect& rect,
                   const std::string& text, float size, const Color& color, float largeSize = 0.0f);

    IUiCanvas& canvas_;
    HudSettings settings_;
    HudLayout layout_;
    std::vector<const IUiObject*> panels_;
    IUiObject* driveLabel_ = nullptr;
    int pointersShown_ = 0;
    // What Relayout moves.
    IUiObject* goldPanel_ = nullptr;
    IUiObject* levelPanel_ = nullptr;
    IUiObject* wavePanel_ = nullptr;
    IUiObject* pauseButton_ = nullptr;
    IUiObject* bannerPanel_ = nullptr;
    IUiObject* saveNoticePanel_ = nullptr;
    IUiObject* goalPanel_ = nullptr;
    IUiObject* hintPanel_ = nullptr;
    IUiObject* driveArea_ = nullptr;
    IUiObject* drivePointer_ = nullptr;
    std::vector<IUiObject*> upgradePresses_;
    std::vector<IUiText*> upgradeArrows_;
    // The pause panel: a stand-in for the safe area under its dimmer, and the panel's buttons
    // with the way each takes its row, which PlacePausePanel lays out again as the screen turns.
    IUiObject* pauseSafe_ = nullptr;
    std::vector<IUiButton*> pauseButtons_;
    std::vector<HudLayout::PauseCell> pauseCells_;
    // The credits screen's parts that move between portrait and landscape.
    IUiObject* creditsBg_ = nullptr;
    IUiText* creditsTitle_ = nullptr;
    IUiText* creditsBuiltWith_ = nullptr;
    std::vector<IUiObject*> creditsLines_;
    std::vector<IUiText*> creditsNotes_;
    std::vector<SizedText> texts_;
    bool largeText_ = false;
    UiContainer container_;
    UiMonoUpgradeButton add_;
    UiMonoUpgradeButton merge_;
    UiMonoUpgradeButton speed_;
    UiMonoUpgradeButton damage_;
    UiTrainControlPanel drive_;
    OffscreenEnemyArrows arrows_;
    FinishLevelPanel finish_;
    LoadingScreen loading_;
    ITweenService& tweens_;
    std::vector<std::unique_ptr<UiTutorialPointer>> pointers_;
    std::unique_ptr<UiWaveBanner> banner_;
    std::unique_ptr<UiTutorialHint> hint_;
    PausePanel pause_;
    std::unique_ptr<UiSaveNotice> saveNotice_;
    CreditsPanel credits_;
    // The pause and finish panels' backgrounds, which the level list's buttons go on.
    IUiObject* pauseBg_ = nullptr;
    IUiObject* finishBg_ = nullptr;
    // The finish panel's bands of results, their portrait places, its heights, and the portrait
    // place of LEVELS above its NEXT, which PlaceFinishPanel turns into a column beside them.
    std::vector<IUiObject*> finishBands_;
    std::vector<UiRect> finishBandRects_;
    float finishHeight_ = 0.0f;
    float finishContentHeight_ = 0.0f;
    UiRect finishLevelsRect_;
    LevelListPanel levels_;
    UiRewards rewards_;
    Subscription motion_;
    HowToPlayPanel howToPlay_;
    // The rules screen's parts that move between portrait and landscape.
    IUiObject* howToPlayBg_ = nullptr;
    std::vector<IUiObject*> howToPlayRows_;
};

}  // namespace rr
