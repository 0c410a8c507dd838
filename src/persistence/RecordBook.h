#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "persistence/RecordsData.h"
#include "platform/Event.h"
#include "platform/IKeyValueStore.h"
#include "platform/ILog.h"

namespace rr {

// The best time and the stars of every level of the list, kept under "Records". Unlike the
// rest of the save they are never reset when a level ends: they are what the player carries
// from level to level. A text that cannot be read is kept aside with one line, and the book
// starts empty.
class RecordBook {
  public:
    static constexpr const char* kKey = "Records";

    RecordBook(IKeyValueStore& store, ILog& log);
    RecordBook(const RecordBook&) = delete;
    RecordBook& operator=(const RecordBook&) = delete;

    // Reads the stored records, replacing those in memory.
    void Load();

    // The record of a level of the list (its index from 0), or nothing before its first finish.
    std::optional<LevelRecord> Find(std::int32_t level) const;
    // Enters a finish of level in seconds of game time with the stars that time earned, and
    // saves, with the playing time as it stands. True when it is the level's first finish or faster
    // than its best; the stars kept are the most the level has earned.
    bool Record(std::int32_t level, double seconds, std::int32_t stars);
    // Every record, in level order.
    const std::vector<LevelRecord>& Levels() const { return data_.levels; }
    std::int32_t TotalStars() const;
    // Raised after every change of a record.
    Event<>& OnChange() { return onChange_; }

    // The game time the stored level played so far; 0 for any other level. level counts every
    // level played, as "Level" does, so that a round's level is not taken for the last round's.
    double PlayingSeconds(std::int32_t level) const;
    // Keeps the level being played and its time so far, to be written by the next Save.
    void SetPlaying(std::int32_t level, double seconds);
    void Save();

  private:
    IKeyValueStore& store_;
    ILog& log_;
    RecordsData data_;
    Event<> onChange_;
};

}  // namespace rr
