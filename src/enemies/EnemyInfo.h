#pragma once

#include <cstdint>

#include "platform/Int2.h"
#include "platform/Json.h"
#include "platform/StoredRecord.h"
#include "platform/Vec.h"
#include "savekeys/SaveBounds.h"

namespace rr {

// The saved record of one live zombie. Every zombie owns one and keeps it current,
// so a snapshot of the field is a list of these.
struct EnemyInfo {
    EnemyInfo() = default;
    EnemyInfo(Int2 index, Vec3 pose, Vec3 endPose, std::int32_t fakeWave, bool isBoss)
        : index(index), pose(pose), endPose(endPose), fakeWave(fakeWave), isBoss(isBoss) {}

    bool operator==(const EnemyInfo&) const = default;

    // The cell the zombie's kill is booked on.
    Int2 index{0, 0};
    Vec3 pose{0.0f, 0.0f, 0.0f};
    Vec3 endPose{0.0f, 0.0f, 0.0f};
    // The wave its stats and look were taken from.
    std::int32_t fakeWave = 0;
    bool isBoss = false;
};

// The stored form of one zombie.
constexpr auto StoredMembers(RecordTag<EnemyInfo>) {
    return std::tuple{
        Stored("index", &EnemyInfo::index),
        Stored("pose", &EnemyInfo::pose),
        Stored("endPose", &EnemyInfo::endPose),
        Stored("fakeWave", &EnemyInfo::fakeWave).Within(0, SaveBounds::kMaxWave),
        Stored("isboss", &EnemyInfo::isBoss),
    };
}

void to_json(Json& j, const EnemyInfo& v);
void from_json(const Json& j, EnemyInfo& v);

}  // namespace rr
