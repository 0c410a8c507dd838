#pragma once

#include <string>
#include <utility>

#include "platform/Color.h"
#include "platform/NodeComponent.h"

namespace rr {

// A text label standing in the world at its node, facing the camera.
class TextLook : public NodeComponent {
  public:
    TextLook() = default;
    explicit TextLook(std::string initialText) : text(std::move(initialText)) {}

    std::string text;
    Color color;
    // Height of one line in world units.
    float size = 1.0f;
    bool shown = true;
};

}  // namespace rr
