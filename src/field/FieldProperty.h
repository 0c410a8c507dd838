/*
 * Carries a grid's size, cell size, start position and offset as plain public values with no
 * checks of its own; one built without arguments describes a grid of 0 by 0 cells with cell size
 * 1.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "platform/Vec.h"

namespace rr {

// The field's dimensions; part of the field's stored text.
class FieldProperty {
  public:
    FieldProperty() = default;
    FieldProperty(std::int32_t gridsizeX, std::int32_t gridsizeY, float cellSize, Vec2 startPose,
                  Vec2 offset_)
        : GridsizeX(gridsizeX),
          GridsizeY(gridsizeY),
          CellSize(cellSize),
          StartPose(startPose),
          offset(offset_) {}

    std::int32_t GridsizeX = 0;
    std::int32_t GridsizeY = 0;
    float CellSize = 1.0f;
    Vec2 StartPose{0.0f, 0.0f};
    Vec2 offset{0.0f, 0.0f};
};

using FieldPropertyPtr = std::shared_ptr<FieldProperty>;

}  // namespace rr
