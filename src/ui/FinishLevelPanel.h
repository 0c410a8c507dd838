#pragma once

#include "level/ILevelManager.h"
#include "persistence/LevelRecordKeeper.h"
#include "platform/Color.h"
#include "platform/ITweenService.h"
#include "platform/IUiButton.h"
#include "platform/IUiFadeGroup.h"
#include "platform/IUiObject.h"
#include "platform/IUiText.h"
#include "platform/Subscription.h"
#include "ui/LevelResultCounter.h"
#include "ui/NumberFormatter.h"

#include <array>
#include <optional>
#include <string>

namespace rr {

// The panel shown when a level is complete, with the level's figures and the button that starts
// the next level; after the last level it says that the list starts again, in the next round.
// It comes in with a flourish: the screen dims in while the panel rises from below, growing
// past its size and settling back. With reduced motion only the dimmer fades in; the panel
// stands in its place at once. Then the stars the level earned pop in one after another (with
// reduced motion they stand at once). With the records bound it shows the level's time against
// its best, and says what carries over to the next level.
class FinishLevelPanel {
  public:
    // The dimmer's fade.
    static constexpr float kShowDuration = 0.3f;
    // The panel's rise and growth, and where they start: half its size, this far below.
    static constexpr float kFlourishDuration = 0.45f;
    static constexpr float kFlourishFromScale = 0.5f;
    static constexpr float kFlourishRise = 120.0f;
    // Each earned star grows past its size and settles back, after the one before it.
    static constexpr float kStarGrowDuration = 0.1f;
    static constexpr float kStarSettleDuration = 0.06f;
    static constexpr float kStarOvershoot = 1.3f;

    explicit FinishLevelPanel(ITweenService& tweens);
    ~FinishLevelPanel() { sequence.Kill(); }
    FinishLevelPanel(const FinishLevelPanel&) = delete;
    FinishLevelPanel& operator=(const FinishLevelPanel&) = delete;

    // The panel's background, which grows in.
    IUiObject* bg = nullptr;
    // The whole panel.
    IUiFadeGroup* cg = nullptr;
    // The screen dimmer behind it, which fades in.
    IUiFadeGroup* fadeCg = nullptr;
    IUiButton* nextButton = nullptr;
    // The level's figures, each the value of one row; optional.
    IUiText* killsValue = nullptr;
    IUiText* goldValue = nullptr;
    IUiText* cellsValue = nullptr;
    // Empty unless the completed level is the last of the list; optional.
    IUiText* roundText = nullptr;
    // Followed by the number of the round the next level starts.
    std::string roundNotice = "Back to level 1, round ";
    // False in a replay, whose next button leaves it instead (the level list binds that).
    bool nextStartsLevel = true;
    // The three stars, left to right, and their colours when earned and when not; optional.
    std::array<IUiText*, 3> stars{};
    Color starEarned{1.0f, 0.84f, 0.2f};
    Color starMissed{0.32f, 0.35f, 0.42f};
    // The level's time and its best, "New best!" when this finish is the best, and the line
    // that says what the next level keeps; all optional.
    IUiText* timeValue = nullptr;
    IUiText* bestValue = nullptr;
    IUiObject* newBest = nullptr;
    // The running show animation, if any.
    TweenSequence sequence;

    void Init(ILevelManager& levelManager);
    void Show(bool val);
    // Leaves the panel's movement out of the next show, and of a running one.
    void SetStill(bool still);
    // Keeps the figures up to date with the counter's.
    void BindResults(LevelResultCounter& counter, ILevelManager& levelManager,
                     const NumberFormatter& numberFormatter);

    // Shows the time, the best and the stars of every finish the keeper enters.
    void BindRecords(LevelRecordKeeper& records);
    // A time of the panel: minutes, seconds and tenths, such as "4:17.3".
    static std::string FormatTime(double seconds);

  private:
    void PlaceRisen(float rise);
    void ShowFinish(const LevelFinish& finish);
    void AppendStars();

    ITweenService& tweens_;
    // Made once: an ease of its own is kept on the heap.
    TweenEase overshoot_;
    bool still_ = false;
    // The background's place at rest, taken at its first show.
    std::optional<UiRect> rest_;
    LevelRecordKeeper* records_ = nullptr;
    SubscriptionBag subscriptions_;
};

}  // namespace rr
