#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/OffscreenBuffers.h"

namespace rr {

// The offscreen framebuffer of a counting frame: every fragment drawn adds one to its pixel's
// red, and a blended one one to its green too (see GlState::SetCounting), so that summing the
// pixels says how many fragments a frame shaded and blended, and where more than one landed.
// A pixel counts up to 255. Needs a current GL ES 3.0 context for its whole life.
class FragmentCounter {
  public:
    // Binds the counting framebuffer of width x height for drawing, its counts and depth
    // cleared; false if the driver refuses it.
    bool Begin(int width, int height);
    // The fragments and blended fragments counted since Begin or the last call, in screens
    // (fragments over the frame's pixels).
    void Take(double& fragments, double& blended);
    // Binds the framebuffer that was bound before Begin again.
    void End();

  private:
    OffscreenBuffers counts_;
    int width_ = 0;
    int height_ = 0;
    int previous_ = 0;
    std::uint64_t fragmentsSeen_ = 0;
    std::uint64_t blendedSeen_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace rr
