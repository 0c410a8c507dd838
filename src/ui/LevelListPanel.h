#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/PauseController.h"
#include "level/ILevelManager.h"
#include "platform/Event.h"
#include "platform/IUiButton.h"
#include "platform/IUiFadeGroup.h"
#include "platform/IUiText.h"
#include "platform/Subscription.h"
#include "ui/ILevelRecords.h"
#include "ui/LevelListSettings.h"

namespace rr {

// The level list, opened from the pause panel and from the finish panel: every level of the
// list with its stars and best time, the stars of all of them together, and where the player
// stands. A level already finished can be replayed by pressing its row; the game that plays the
// replay shows BACK on its pause panel instead of LEVELS, and its finish panel's next button
// leaves the replay too. The list closes with CLOSE, whenever the pause changes and when a level
// starts.
class LevelListPanel {
  public:
    // One row of the list.
    struct Entry {
        IUiButton* button = nullptr;
        IUiText* name = nullptr;
        // One text per star, coloured when earned.
        std::vector<IUiText*> stars;
        IUiText* best = nullptr;
        // Where the player stands, or whether the level can be replayed.
        IUiText* state = nullptr;
    };

    LevelListPanel() = default;
    LevelListPanel(const LevelListPanel&) = delete;
    LevelListPanel& operator=(const LevelListPanel&) = delete;

    // The pause panel's and the finish panel's buttons that open the list.
    IUiButton* levelsButton = nullptr;
    IUiButton* finishLevelsButton = nullptr;
    // The pause panel's button that leaves a replay; shown only in one.
    IUiButton* backButton = nullptr;
    // The finish panel's next button, which leaves a replay instead of starting a level.
    IUiButton* nextButton = nullptr;
    // The whole list, dimmer included.
    IUiFadeGroup* cg = nullptr;
    IUiButton* closeButton = nullptr;
    IUiText* totalText = nullptr;
    // The list's background and title, which move as the screen turns.
    IUiObject* bg = nullptr;
    IUiText* titleText = nullptr;
    std::vector<Entry> entries;
    LevelListSettings settings;

    // Binds the buttons. replaying is true in the game that plays a replay.
    void Init(PauseController& pauseController, ILevelManager& levelManager,
              const ILevelRecords& records, bool replaying);
    void Show(bool val);
    bool Shown() const { return shown_; }
    // Writes every row and the total as the records and the game stand now.
    void Refresh();
    // Whether the level at this index of the list has been finished, so it can be replayed.
    bool Replayable(std::int32_t level) const;
    // "9 of 21 stars".
    std::string TotalText() const;

    // Raised with the index of the level the player asked to replay.
    Event<std::int32_t>& OnReplay() { return onReplay_; }
    // Raised when the player leaves a replay.
    Event<>& OnLeave() { return onLeave_; }

  private:
    ILevelManager* levelManager_ = nullptr;
    const ILevelRecords* records_ = nullptr;
    bool shown_ = false;
    Event<std::int32_t> onReplay_;
    Event<> onLeave_;
    SubscriptionBag subscriptions_;
};

}  // namespace rr
