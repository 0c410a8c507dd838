#pragma once

#include <cstdint>
#include <optional>

#include "level/ILevelManager.h"
#include "level/ParTimes.h"
#include "persistence/RecordBook.h"
#include "platform/Event.h"
#include "platform/ILog.h"
#include "platform/ITime.h"
#include "platform/IUpdateStreams.h"
#include "platform/Subscription.h"

namespace rr {

// How one finish of a level went, for the finish panel.
struct LevelFinish {
    // The level's index in the list, from 0.
    std::int32_t level = 0;
    // Seconds of game time from the level's start to its finish; a pause counts none.
    double seconds = 0.0;
    std::int32_t stars = 0;
    // The level's best time, this finish included.
    double best = 0.0;
    bool newBest = false;
};

// Times every level in game time and enters each finish in the record book. The time of a level
// left unfinished is saved inside every save of the game (onSaving is raised in its
// transaction), so a level resumed from a save goes on from there rather than starting its clock
// again, and a save the store refuses takes the time back with the rest.
class LevelRecordKeeper {
  public:
    // Each finish is told to log in one line. A replay's keeper enters its finishes but leaves
    // the playing time alone: the book's playing time is the saved game's, which the replay's
    // store hands the records through to, and a replay is never resumed.
    LevelRecordKeeper(ILevelManager& levelManager, RecordBook& book, const ITime& time,
                      IUpdateStreams& streams, Event<>& onSaving, ILog& log, bool replay = false);
    LevelRecordKeeper(const LevelRecordKeeper&) = delete;
    LevelRecordKeeper& operator=(const LevelRecordKeeper&) = delete;

    // The game time the current level has run so far.
    double Seconds() const { return seconds_; }
    const ParTimes& Par() const { return par_; }
    // The last finish, from the level's completion until the next level starts.
    const std::optional<LevelFinish>& Finish() const { return finish_; }
    // Raised once the finish is in the book.
    Event<const LevelFinish&>& OnFinish() { return onFinish_; }

  private:
    void Complete();

    ILevelManager& levelManager_;
    RecordBook& book_;
    ILog& log_;
    bool replay_;
    double seconds_ = 0.0;
    bool running_ = false;
    ParTimes par_;
    std::optional<LevelFinish> finish_;
    Event<const LevelFinish&> onFinish_;
    SubscriptionBag subscriptions_;
};

}  // namespace rr
