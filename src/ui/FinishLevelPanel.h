#pragma once

#include "level/ILevelManager.h"
#include "platform/ITweenService.h"
#include "platform/IUiButton.h"
#include "platform/IUiFadeGroup.h"
#include "platform/IUiObject.h"
#include "platform/IUiText.h"
#include "platform/Subscription.h"
#include "ui/LevelResultCounter.h"
#include "ui/NumberFormater.h"

#include <string>

namespace rr {

// The panel shown when a level is complete, with the level's figures and the button that starts
// the next level; after the last level it says that the list starts again, in the next round.
// It appears with a short animation: the screen dims in while the panel grows from nothing.
class FinishLevelPanel {
  public:
    static constexpr float kShowDuration = 0.3f;

    explicit FinishLevelPanel(ITweenService& tweens) : tweens_(tweens) {}
    ~FinishLevelPanel() { sequince.Kill(); }
    FinishLevelPanel(const FinishLevelPanel&) = delete;
    FinishLevelPanel& operator=(const FinishLevelPanel&) = delete;

    // The panel's background, which grows in.
    IUiObject* bg = nullptr;
    // The whole panel.
    IUiFadeGroup* cg = nullptr;
    // The screen dimmer behind it, which fades in.
    IUiFadeGroup* fadeCg = nullptr;
    IUiButton* NextButton = nullptr;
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
    // The running show animation, if any.
    TweenSequence sequince;

    void Init(ILevelManager& levelManager);
    void Show(bool val);
    // Keeps the figures up to date with the counter's.
    void BindResults(LevelResultCounter& counter, ILevelManager& levelManager,
                     const NumberFormater& numberFormater);

  private:
    ITweenService& tweens_;
    SubscriptionBag subscriptions_;
};

}  // namespace rr
