#pragma once

#include <cstdint>

namespace rr {

// How the drive control runs the train: while it is held, or from one tap to the next.
enum class DriveMode : std::uint8_t { Hold, Tap };

}  // namespace rr
