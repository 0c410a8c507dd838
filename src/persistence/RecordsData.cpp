#include "persistence/RecordsData.h"

#include <algorithm>
#include <set>
#include <string>

namespace rr {

void to_json(Json& j, const LevelRecord& v) {
    j = RecordToJson(v);
}

void from_json(const Json& j, LevelRecord& v) {
    ReadRecord(j, v);
}

void to_json(Json& j, const PlayingTime& v) {
    j = RecordToJson(v);
}

void from_json(const Json& j, PlayingTime& v) {
    ReadRecord(j, v);
}

void to_json(Json& j, const RecordsData& v) {
    j = RecordToJson(v);
}

void from_json(const Json& j, RecordsData& v) {
    // A member the text lacks is its default, not what the record held before.
    v = RecordsData{};
    ReadRecord(j, v);
    // The book finds a level's record by its place in level order; two records of one level
    // would leave one of them unreachable.
    std::set<std::int32_t> seen;
    for (std::size_t i = 0; i < v.levels.size(); ++i) {
        if (!seen.insert(v.levels[i].level).second)
            throw JsonShapeError(
                "levels[" + std::to_string(i) + "].level",
                "is " + std::to_string(v.levels[i].level) + ", a level listed before");
    }
    std::sort(v.levels.begin(), v.levels.end(),
              [](const LevelRecord& a, const LevelRecord& b) { return a.level < b.level; });
}

}  // namespace rr
