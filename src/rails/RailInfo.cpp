#include "rails/RailInfo.h"

#include <algorithm>
#include <cstddef>

#include "grid/DirectionHelper.h"
#include "grid/Vector4Dir.h"
#include "platform/Rotation.h"

namespace rr {

namespace {

const Vec3 kForward(0.0f, 0.0f, 1.0f);
const Vec3 kRight(1.0f, 0.0f, 0.0f);
const Vec3 kUp(0.0f, 1.0f, 0.0f);

// The tolerance below which the direction to the previous rail counts as the right axis.
constexpr float kInvertedTolerance = 9.9999994e-11f;
// Shorter distances to the previous rail give no direction at all.
constexpr float kMinDirectionLength = 1e-5f;
// The step in t of the forward difference that gives the heading.
constexpr float kHeadingStep = 0.01f;

Vec3 Rotate(float deg, const Vec3& v) {
    return Rotation::Ry(deg) * v;
}

Vec3 DirectionOrZero(const Vec3& v) {
    const float length = glm::length(v);
    return length > kMinDirectionLength ? v / length : Vec3(0.0f);
}

}  // namespace

RailInfo::RailInfo(Int2 index, Vec3 pose, IRailData* nextRail, IRailData* prevRail, Random& random)
    : RailInfo(index, pose, random) {
    SetNextRail(nextRail);
    SetPrevRail(prevRail);
    UpdateRailData();
}

RailInfo::RailInfo(Int2 index, Vec3 pose, Random& random)
    : index_(index), position_(pose), random_(&random) {}

RailInfo::RailInfo(Int2 index, Vec3 pose, std::int32_t authoredAngle, Random& random)
    : RailInfo(index, pose, random) {
    angle_ = authoredAngle;
}

void RailInfo::UpdateRailData() {
    // Without both neighbours, or with one that is not edge-adjacent, there is no shape to
    // derive; the rail keeps what it had rather than a half-updated mix.
    if (!nextRail_ || !prevRail_)
        return;
    const Int2 dn = nextRail_->Index() - index_;
    const Int2 dp = prevRail_->Index() - index_;
    const float dot = static_cast<float>(dn.x) * static_cast<float>(dp.x) +
                      static_cast<float>(dn.y) * static_cast<float>(dp.y);
    const RailType type = dot != -1.0f ? RailType::Cone : RailType::Straight;
    const std::optional<std::int32_t> heading =
        type == RailType::Straight ? DirectionHelper::GetDirectionLinearAngle(dn)
                                   : DirectionHelper::GetDirectionConeAngle(Vector4Dir(
                                         static_cast<float>(dn.x), static_cast<float>(dn.y),
                                         static_cast<float>(dp.x), static_cast<float>(dp.y)));
    if (!heading)
        return;
    railType_ = type;
    angle_ = *heading;
    CheckInverted();
    SetupVectorsPoint();
}

void RailInfo::SetNextRail(IRailData* rail) {
    nextRail_ = rail;
    if (rail)
        nextRailIndex_ = rail->Index();
}

void RailInfo::SetPrevRail(IRailData* rail) {
    prevRail_ = rail;
    if (rail)
        prevRailIndex_ = rail->Index();
}

void RailInfo::CheckInverted() {
    const float a = static_cast<float>(angle_);
    const Vec3 f = Rotate(a, kForward);
    const Vec3 r = Rotate(a, kRight);
    if (railType_ == RailType::Straight) {
        outsideDirections[0] = -r;
        outsideCount = 1;
        minOutsidePropDirection = outsideDirections[0];
        maxOutSidePropDirection = outsideDirections[0];
        isInverted_ = false;
        return;
    }
    const Vec3 toPrev = prevRail_ ? DirectionOrZero(prevRail_->position() - position_) : Vec3(0.0f);
    const Vec3 miss = toPrev - r;
    isInverted_ = glm::dot(miss, miss) < kInvertedTolerance;
    if (!isInverted_)
        outsideDirections = {-r, f, Rotate(45.0f, -r)};
    else
        outsideDirections = {Rotate(180.0f, -r), Rotate(180.0f, f), Rotate(225.0f, -r)};
    outsideCount = 3;
    minOutsidePropDirection = outsideDirections[2];
    maxOutSidePropDirection = outsideDirections[2];
}

void RailInfo::SetupVectorsPoint() {
    const float a = static_cast<float>(angle_);
    p1_ = position_;
    p0_ = position_ + Rotate(a, Vec3(0.0f, 0.0f, -0.5f));
    p2_ = position_ +
          Rotate(a, railType_ == RailType::Cone ? Vec3(0.5f, 0.0f, 0.0f) : Vec3(0.0f, 0.0f, 0.5f));
}

Vec3 RailInfo::GetPlayerBorderPoint() const {
    // Before the first UpdateRailData the list is empty; there is no side to point to then.
    const std::size_t slot = railType_ == RailType::Cone ? 2 : 0;
    if (slot >= outsideCount)
        return Vec3(0.0f);
    return -outsideDirections[slot];
}

Vec3 RailInfo::GetRandomPropDirection() {
    const float x = random_->Range(minOutsidePropDirection.x, maxOutSidePropDirection.x);
    const float z = random_->Range(minOutsidePropDirection.z, maxOutSidePropDirection.z);
    return Vec3(x, minOutsidePropDirection.y, z);
}

Vec3 RailInfo::CalculatePosition(float t) const {
    if (railType_ == RailType::Cone) {
        // Not clamped: the train reads slightly past the ends, where the parabola goes on.
        if (isInverted_)
            t = 1.0f - t;
        const float u = 1.0f - t;
        return u * u * p0_ + 2.0f * t * u * p1_ + t * t * p2_;
    }
    t = std::clamp(t, 0.0f, 1.0f);
    return p0_ + (p2_ - p0_) * t;
}

TPositionRotation RailInfo::CalculatePositionRotation(float t) const {
    const Vec3 p = CalculatePosition(t);
    const Vec3 q = CalculatePosition(t + kHeadingStep);
    return TPositionRotation(p, Rotation::LookRotation(q - p, kUp));
}

}  // namespace rr
