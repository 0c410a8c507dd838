#pragma once

#include <string>
#include <utility>

#include "platform/Color.h"
#include "platform/NodeComponent.h"

namespace rr {

// A flat picture drawn at its node, tinted by color.
class PictureLook : public NodeComponent {
  public:
    PictureLook() = default;
    explicit PictureLook(std::string pictureName) : picture(std::move(pictureName)) {}

    std::string picture;
    Color color;
    bool shown = true;
};

}  // namespace rr
