#pragma once

#include <functional>

#include "engine/FrameLoop.h"

namespace rr {

// Runs the frame loop without a window, every frame exactly 1/60 s long, so that a run with a
// fixed seed repeats to the byte.
class HeadlessRunner {
  public:
    static constexpr float kFrameTime = 1.0f / 60.0f;

    explicit HeadlessRunner(FrameLoop& frameLoop) : frameLoop_(frameLoop) {}

    void Run(int frames);

    // Runs frames until stop answers true after one, or maxFrames have run; returns the
    // number of frames run.
    int RunUntil(int maxFrames, const std::function<bool()>& stop);

    // Ends the run as a phone app that is closed: the application hears that it is quitting.
    void Quit();

  private:
    FrameLoop& frameLoop_;
};

}  // namespace rr
