/*
 * Drives the level list over widgets that must already be in place when Init runs, since Init
 * skips null buttons and subscribes one handler per existing row. Opening rewrites the rows from
 * the records and the level manager before showing them, so the texts match the game at that
 * moment. Presses on rows and on the leaving buttons only raise events; the replay itself is
 * started or left by whoever listens.
 */
#include "ui/LevelListPanel.h"

#include <fmt/format.h>

#include "ui/CanvasGroupHelper.h"

namespace rr {

namespace {

// A best time as minutes and seconds, rounded down to the second.
std::string FormatTime(double seconds) {
    // Negative times count as zero, and minutes are not split into hours: 125.9 gives "2:05" and
    // 3600 gives "60:00".
    const auto whole = static_cast<std::int64_t>(seconds < 0.0 ? 0.0 : seconds);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

}  // namespace

void LevelListPanel::Init(PauseController& pauseController, ILevelManager& levelManager,
                          const ILevelRecords& records, bool replaying) {
    levelManager_ = &levelManager;
    records_ = &records;
    // Handed the pause's value at once, so the list starts hidden.
    subscriptions_.Add(pauseController.IsPaused().Subscribe([this](bool) { Show(false); }));
    subscriptions_.Add(levelManager.OnLevelStartLoad().Subscribe([this](bool) { Show(false); }));
    for (IUiButton* open : {levelsButton, finishLevelsButton}) {
        if (open == nullptr)
            continue;
        // A replay lists nothing: it only goes back to the saved game.
        open->SetActive(!replaying);
        subscriptions_.Add(open->OnPress().Subscribe([this] {
            Refresh();
            Show(true);
        }));
    }
    if (closeButton)
        subscriptions_.Add(closeButton->OnPress().Subscribe([this] { Show(false); }));
    if (backButton) {
        backButton->SetActive(replaying);
        subscriptions_.Add(backButton->OnPress().Subscribe([this] { onLeave_.Raise(); }));
    }
    // Outside a replay this class adds no handler to the next button.
    if (nextButton && replaying)
        subscriptions_.Add(nextButton->OnPress().Subscribe([this] { onLeave_.Raise(); }));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].button == nullptr)
            continue;
        // Captured by value, so each handler keeps its own row's index after the loop ends.
        const auto level = static_cast<std::int32_t>(i);
        subscriptions_.Add(entries[i].button->OnPress().Subscribe([this, level] {
            // Checked at press time, because the list may be hidden or the game may have moved on
            // since the row was last drawn.
            if (shown_ && Replayable(level))
                onReplay_.Raise(level);
        }));
    }
    Refresh();
}

// A record is enough by itself. Without one, a round above 0 opens every level, and in round 0
// only those before the current one: with zoneLevelCount at 3, levels 0 to 2 pass and 3 does not.
bool LevelListPanel::Replayable(std::int32_t level) const {
    if (levelManager_ == nullptr)
        return false;
    if (records_ != nullptr && records_->RecordOf(level))
        return true;
    return levelManager_->currentRound() > 0 || level < levelManager_->zoneLevelCount();
}

std::string LevelListPanel::TotalText() const {
    std::int64_t earned = 0;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (records_ != nullptr)
            if (const auto record = records_->RecordOf(static_cast<std::int32_t>(i)))
                earned += record->stars;
    // The total counts rows, finished or not: 7 rows give 21.
    const auto all = static_cast<std::int64_t>(entries.size()) * ILevelRecords::kMaxStars;
    return fmt::format("{}{}{}{}", earned, settings.totalMiddle, all, settings.totalSuffix);
}

void LevelListPanel::Refresh() {
    if (levelManager_ == nullptr)
        return;
    const std::int32_t here = levelManager_->zoneLevelCount();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        const auto level = static_cast<std::int32_t>(i);
        const auto record = records_ != nullptr ? records_->RecordOf(level) : std::nullopt;
        const bool replayable = Replayable(level);
        if (entry.name)
            entry.name->SetText(settings.levelPrefix + std::to_string(i + 1));
        for (std::size_t star = 0; star < entry.stars.size(); ++star)
            entry.stars[star]->SetTextColor(
                record && static_cast<std::int32_t>(star) < record->stars ? settings.starColor
                                                                          : settings.noStarColor);
        if (entry.best)
            entry.best->SetText(record ? FormatTime(record->bestSeconds) : settings.noTimeText);
        // The current level's text and colour win over the replayable ones, yet its button still
        // follows Replayable, so in round 0 without a record it is highlighted but cannot be
        // pressed.
        if (entry.state)
            entry.state->SetText(level == here ? settings.hereText
                                 : replayable  ? settings.replayText
                                               : settings.lockedText);
        if (entry.button) {
            entry.button->SetFillColor(level == here ? settings.hereColor
                                       : replayable  ? settings.rowColor
                                                     : settings.lockedColor);
            entry.button->SetInteractable(replayable);
        }
    }
    if (totalText)
        totalText->SetText(TotalText());
}

void LevelListPanel::Show(bool val) {
    shown_ = val;
    if (cg)
        CanvasGroupHelper::Show(*cg, val);
}

}  // namespace rr
