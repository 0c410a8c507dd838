#include "persistence/RecordsData.h"

#include <algorithm>
#include <set>

#include "platform/JsonRules.h"
#include "savekeys/SaveBounds.h"

namespace rr {

namespace {

// Throws naming the member unless the time is a finite number above 0 and within the bound.
void RequireTime(std::string_view name, double seconds, bool zeroAllowed) {
    const bool above = zeroAllowed ? seconds >= 0.0 : seconds > 0.0;
    if (!(above && seconds <= SaveBounds::kMaxRecordSeconds))
        throw JsonShapeError(std::string(name),
                             "is " + Json(seconds).dump() + ", expected a time " +
                                 (zeroAllowed ? "from 0" : "above 0") + " up to " +
                                 Json(SaveBounds::kMaxRecordSeconds).dump() + " seconds");
}

}  // namespace

void to_json(Json& j, const LevelRecord& v) {
    j = Json{{"level", v.level}, {"best", v.best}, {"stars", v.stars}};
}

void from_json(const Json& j, LevelRecord& v) {
    if (!j.is_object())
        throw JsonShapeError("a level record must be a JSON object");
    v.level = ReadMember<std::int32_t>(j, "level", -1);
    RequireInRange<std::int32_t>("level", v.level, 0,
                                 static_cast<std::int32_t>(SaveBounds::kMaxRecordLevels) - 1);
    v.best = ReadMember<double>(j, "best", 0.0);
    RequireTime("best", v.best, false);
    v.stars = ReadMember<std::int32_t>(j, "stars", 0);
    RequireInRange<std::int32_t>("stars", v.stars, 0, SaveBounds::kMaxStars);
}

void to_json(Json& j, const PlayingTime& v) {
    j = Json{{"level", v.level}, {"seconds", v.seconds}};
}

void from_json(const Json& j, PlayingTime& v) {
    if (!j.is_object())
        throw JsonShapeError("the playing time must be a JSON object");
    v.level = ReadMember<std::int32_t>(j, "level", -1);
    RequireInRange<std::int32_t>("level", v.level, 0, SaveBounds::kMaxLevel);
    v.seconds = ReadMember<double>(j, "seconds", 0.0);
    RequireTime("seconds", v.seconds, true);
}

void to_json(Json& j, const RecordsData& v) {
    j = Json{{"version", RecordsData::kVersion}, {"levels", v.levels}};
    if (v.playing)
        j["playing"] = *v.playing;
}

void from_json(const Json& j, RecordsData& v) {
    if (!j.is_object())
        throw JsonShapeError("the records must be a JSON object");
    const auto version = ReadMember<std::int32_t>(j, "version", 0);
    if (version != RecordsData::kVersion)
        throw JsonShapeError("version", "is " + std::to_string(version) + ", expected " +
                                            std::to_string(RecordsData::kVersion));
    v.levels = ReadList<LevelRecord>(j, "levels", SaveBounds::kMaxRecordLevels);
    std::set<std::int32_t> seen;
    for (std::size_t i = 0; i < v.levels.size(); ++i) {
        if (!seen.insert(v.levels[i].level).second)
            throw JsonShapeError(
                "levels[" + std::to_string(i) + "].level",
                "is " + std::to_string(v.levels[i].level) + ", a level listed before");
    }
    std::sort(v.levels.begin(), v.levels.end(),
              [](const LevelRecord& a, const LevelRecord& b) { return a.level < b.level; });
    v.playing.reset();
    if (const auto it = j.find("playing"); it != j.end() && !it->is_null()) {
        try {
            v.playing = it->get<PlayingTime>();
        } catch (const JsonShapeError& e) {
            throw e.Within("playing");
        }
    }
}

}  // namespace rr
