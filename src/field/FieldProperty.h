/*
 * Describes a grid's size and its place in the world, where a cell lies at start pose plus index
 * minus offset.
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
    FieldProperty(std::int32_t gridSizeX, std::int32_t gridSizeY, float cellSize, Vec2 startPose,
                  Vec2 offset)
        : gridSizeX(gridSizeX),
          gridSizeY(gridSizeY),
          cellSize(cellSize),
          startPose(startPose),
          offset(offset) {}

    std::int32_t gridSizeX = 0;
    std::int32_t gridSizeY = 0;
    float cellSize = 1.0f;
    // The y of both vectors runs along the world's z axis.
    Vec2 startPose{0.0f, 0.0f};
    Vec2 offset{0.0f, 0.0f};
};

using FieldPropertyPtr = std::shared_ptr<FieldProperty>;

}  // namespace rr
