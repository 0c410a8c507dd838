#include "persistence/LevelRecordKeeper.h"

#include <fmt/format.h>

namespace rr {

LevelRecordKeeper::LevelRecordKeeper(ILevelManager& levelManager, RecordBook& book,
                                     const ITime& time, IUpdateStreams& streams, Event<>& onSaving,
                                     ILog& log, bool replay)
    : levelManager_(levelManager), book_(book), log_(log), replay_(replay) {
    subscriptions_.Add(levelManager.OnLevelStartLoad().Subscribe([this](bool newLevel) {
        running_ = false;
        finish_.reset();
        // A new level starts its clock at 0; a resumed one goes on from its saved time.
        seconds_ = newLevel || replay_ ? 0.0 : book_.PlayingSeconds(levelManager_.currentLevel());
    }));
    subscriptions_.Add(levelManager.OnFieldLoaded().Subscribe(
        [this](const LevelData& asset, bool) { par_ = ParTimes::For(asset); }));
    subscriptions_.Add(levelManager.OnLevelLoaded().Subscribe([this] { running_ = true; }));
    subscriptions_.Add(levelManager.OnLevelComplete().Subscribe([this] { Complete(); }));
    // The clock's frame time is game time: 0 while the game is paused.
    subscriptions_.Add(streams.Subscribe(UpdateStream::Frame, [this, &time] {
        if (running_)
            seconds_ += static_cast<double>(time.DeltaTime());
    }));
    // Saved with the game's own save, so that both hold the same moment of the level.
    subscriptions_.Add(onSaving.Subscribe([this] {
        if (running_ && !replay_)
            book_.SetPlaying(levelManager_.currentLevel(), seconds_);
        book_.Save();
    }));
}

void LevelRecordKeeper::Complete() {
    if (!running_)
        return;
    running_ = false;
    LevelFinish finish;
    finish.level = levelManager_.zoneLevelCount();
    finish.seconds = seconds_;
    finish.stars = par_.Stars(seconds_);
    // The finished level keeps its time as its playing time: a game closed on the finish panel
    // resumes on a level that finishes again, and must finish at this time, not at 0.
    if (!replay_)
        book_.SetPlaying(levelManager_.currentLevel(), seconds_);
    finish.newBest = book_.Record(finish.level, seconds_, finish.stars);
    const std::optional<LevelRecord> record = book_.Find(finish.level);
    finish.best = record ? record->best : seconds_;
    finish_ = finish;
    log_.Info(
        fmt::format("RECORD level {}: {:.2f} s of game time, {} of 3 stars (par {:.0f} s, "
                    "{:.0f} s), best {:.2f} s{}",
                    finish.level + 1, finish.seconds, finish.stars, par_.threeStars, par_.twoStars,
                    finish.best, finish.newBest ? ", a new best" : ""));
    onFinish_.Raise(finish);
}

}  // namespace rr
