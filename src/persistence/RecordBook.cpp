#include "persistence/RecordBook.h"

#include <algorithm>
#include <cmath>

#include "platform/StoredJson.h"
#include "savekeys/SaveBounds.h"

namespace rr {

RecordBook::RecordBook(IKeyValueStore& store, ILog& log) : store_(store), log_(log) {}

void RecordBook::Load() {
    data_ = StoredJson::LoadRecord<RecordsData>(store_, kKey, log_).value_or(RecordsData{});
    onChange_.Raise();
}

std::optional<LevelRecord> RecordBook::Find(std::int32_t level) const {
    for (const LevelRecord& r : data_.levels) {
        if (r.level == level)
            return r;
    }
    return std::nullopt;
}

bool RecordBook::Record(std::int32_t level, double seconds, std::int32_t stars) {
    // A time the store would refuse to read back is not written: the book would lose every
    // record at the next start. No level of a list that loads is past the bound.
    if (level < 0 || level >= static_cast<std::int32_t>(SaveBounds::kMaxRecordLevels) ||
        !std::isfinite(seconds) || seconds > SaveBounds::kMaxRecordSeconds)
        return false;
    // A finish takes at least one frame; a time of 0 is stored as the shortest a store keeps.
    seconds = std::max(seconds, 1e-3);
    stars = std::clamp(stars, 0, SaveBounds::kMaxStars);
    auto it = std::lower_bound(data_.levels.begin(), data_.levels.end(), level,
                               [](const LevelRecord& r, std::int32_t l) { return r.level < l; });
    bool newBest = false;
    if (it == data_.levels.end() || it->level != level) {
        data_.levels.insert(it, LevelRecord{level, seconds, stars});
        newBest = true;
    } else {
        newBest = seconds < it->best;
        if (newBest)
            it->best = seconds;
        it->stars = std::max(it->stars, stars);
    }
    Save();
    onChange_.Raise();
    return newBest;
}

std::int32_t RecordBook::TotalStars() const {
    std::int32_t total = 0;
    for (const LevelRecord& r : data_.levels)
        total += r.stars;
    return total;
}

double RecordBook::PlayingSeconds(std::int32_t level) const {
    return data_.playing && data_.playing->level == level ? data_.playing->seconds : 0.0;
}

void RecordBook::SetPlaying(std::int32_t level, double seconds) {
    if (level < 0 || level > SaveBounds::kMaxLevel || !std::isfinite(seconds)) {
        data_.playing.reset();
        return;
    }
    data_.playing = PlayingTime{level, std::clamp(seconds, 0.0, SaveBounds::kMaxRecordSeconds)};
}

void RecordBook::Save() {
    StoredJson::Save(store_, kKey, Json(data_));
}

}  // namespace rr
