#include "field/FieldPositionCellHelper.h"

#include "platform/ILog.h"

namespace rr {

namespace {

// Written so that a position that is not a number lands on an edge instead of passing both
// tests and being truncated to an arbitrary index.
float ClampIndex(float value, float max) {
    if (!(value <= max))
        value = max;
    if (!(value >= 0.0f))
        value = 0.0f;
    return value;
}

}  // namespace

FieldPositionCellHelper::FieldPositionCellHelper(ILog& log) : log_(log) {}

void FieldPositionCellHelper::SetGridData(const GridData& fieldData) {
    gridData_ = fieldData;
    if (!fieldData.gridProperties) {
        gridSizeX_ = 0;
        gridSizeY_ = 0;
        return;
    }
    const FieldProperty& properties = *fieldData.gridProperties;
    offset_ = properties.offset;
    startPose_ = properties.startPose;
    gridSizeX_ = properties.gridSizeX;
    gridSizeY_ = properties.gridSizeY;
    cellSize_ = properties.cellSize;
}

Vec2 FieldPositionCellHelper::PositionToCellIndex(const Vec3& pose) const {
    // One cell per world unit: the position is deliberately not divided by the cell size.
    const float ix = pose.x + offset_.x + cellSize_ * 0.5f - startPose_.x;
    const float iy = pose.z + offset_.y + cellSize_ * 0.5f - startPose_.y;
    return Vec2(ClampIndex(ix, static_cast<float>(gridSizeX_ - 1)),
                ClampIndex(iy, static_cast<float>(gridSizeY_ - 1)));
}

const GridCellPtr& FieldPositionCellHelper::GetcellByPose(const Vec3& pose) const {
    const Vec2 i = PositionToCellIndex(pose);
    if (i.x < 0.0f || i.x > static_cast<float>(gridSizeX_ - 1)) {
        log_.Info("null x");
        return noCell_;
    }
    if (i.y < 0.0f || i.y > static_cast<float>(gridSizeY_ - 1)) {
        log_.Info("null y");
        return noCell_;
    }
    const Int2 index(static_cast<std::int32_t>(i.x), static_cast<std::int32_t>(i.y));
    // Grid data put together by hand may disagree with its own dimensions.
    if (!gridData_.Contains(index))
        return noCell_;
    return gridData_.Ptr(index);
}

Vec3 FieldPositionCellHelper::IndexToPosition(Int2 index) const {
    return Vec3(startPose_.x + static_cast<float>(index.x) - offset_.x, 0.0f,
                startPose_.y + static_cast<float>(index.y) - offset_.y);
}

}  // namespace rr
