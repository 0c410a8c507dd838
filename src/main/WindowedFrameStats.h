#pragma once

#include <cstdint>
#include <functional>

#include "engine/desktop/DesktopWindow.h"
#include "engine/render/Renderer.h"
#include "main/FrameTimeStats.h"

namespace rr {

// What --stats prints at the end of a windowed run: the frame times, the game's own share of
// them and the drawing's, the peak memory, the GL renderer, and the work of the busiest frame
// and of the last one, and how often the still objects were visited.
class WindowedFrameStats {
  public:
    // The frame just drawn, whose work the renderer has counted.
    void RecordDraws(const RenderStats& stats);
    // One frame's times in seconds: from its start to the next one's (none for the first), the
    // game's step without its drawing calls, and the drawing calls, the swap and the wait for
    // the frame to be drawn, without the wait for the frame's turn.
    void RecordFrame(float frameSeconds, bool first, float gameSeconds, float drawSeconds);
    // Prints the figures; drawLast draws the last frame once more, counted whole with its
    // fragments, which leaves the window as it is.
    void Print(const DesktopWindow& window, Renderer& renderer,
               const std::function<void()>& drawLast) const;

  private:
    FrameTimeStats frameTimes_;
    FrameTimeStats gameTimes_;
    FrameTimeStats drawTimes_;
    RenderStats busiest_;
    std::uint32_t busiestDraws_ = 0;
    // How many frames were drawn, visited the still objects, and copied their picture.
    std::uint64_t drawnFrames_ = 0;
    std::uint64_t stillQueuedFrames_ = 0;
    std::uint64_t stillCopiedFrames_ = 0;
    std::uint64_t stillLooksVisited_ = 0;
};

}  // namespace rr
