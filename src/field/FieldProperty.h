#pragma once

#include <cstdint>
#include <memory>

#include "platform/Vec.h"

namespace rr {

// The field's dimensions; part of the field's stored text.
class FieldProperty {
  public:
    FieldProperty() = default;
    FieldProperty(std::int32_t gridSizeX, std::int32_t gridSizeY, float cellSize, Vec2 startPose,
                  Vec2 offset_)
        : GridSizeX(gridSizeX),
          GridSizeY(gridSizeY),
          CellSize(cellSize),
          StartPose(startPose),
          offset(offset_) {}

    std::int32_t GridSizeX = 0;
    std::int32_t GridSizeY = 0;
    float CellSize = 1.0f;
    Vec2 StartPose{0.0f, 0.0f};
    Vec2 offset{0.0f, 0.0f};
};

using FieldPropertyPtr = std::shared_ptr<FieldProperty>;

}  // namespace rr
