#include "rails/RailInfo.h"

namespace rr {

RailInfo::RailInfo(Int2 index_, Vec3 pose, IRailData* nextRail_, IRailData* prevRail_,
                   Random& random_)
    : RailInfo(index_, pose, random_) {
    SetNextRail(nextRail_);
    SetPrevRail(prevRail_);
    UpdateRailData();
}

RailInfo::RailInfo(Int2 index_, Vec3 pose, Random& random_)
    : index(index_), _position(pose), random(&random_) {}

RailInfo::RailInfo(Int2 index_, Vec3 pose, std::int32_t angle_, Random& random_)
    : RailInfo(index_, pose, random_) {
    _angle = angle_;
}

void RailInfo::UpdateRailData() {}

void RailInfo::SetNextRail(IRailData* rail) {
    nextRail = rail;
    if (rail)
        nextRailIndex = rail->Index();
}

void RailInfo::SetPrevRail(IRailData* rail) {
    prevRail = rail;
    if (rail)
        prevRailIndex = rail->Index();
}

Vec3 RailInfo::GetPlayerBorderPoint() const {
    return Vec3(0.0f);
}

Vec3 RailInfo::GetRandomPropDirection() {
    return minOutsideaPropDirection;
}

Vec3 RailInfo::CalculatePosition(float) const {
    return p0;
}

TPositionRotation RailInfo::CalculatePositionRotation(float t) const {
    return TPositionRotation(CalculatePosition(t), Quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void RailInfo::CheckInverted() {}

void RailInfo::SetupVectorsPoint() {}

}  // namespace rr
