/*
 * Gathers a run's figures frame by frame and prints them at its end. RecordDraws adds up the still
 * objects' counters and keeps the stats of the frame with the most draws, while RecordFrame feeds
 * three separate series of times. Print reports both, then has the last frame drawn again to count
 * its fragments.
 */
#include "main/WindowedFrameStats.h"

#include <cstdio>

#include <sys/resource.h>

#include "engine/render/FrameWorkReport.h"

namespace rr {
namespace {

// The most memory the process has held at once, in megabytes.
double PeakMemoryMb() {
    rusage usage{};
    // A failed call shows as 0 MB; otherwise 204800 kilobytes, say, become 200.
    if (getrusage(RUSAGE_SELF, &usage) != 0)
        return 0.0;
    // Linux gives kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace

void WindowedFrameStats::RecordDraws(const RenderStats& stats) {
    ++drawnFrames_;
    stillQueuedFrames_ += stats.stillQueued ? 1 : 0;
    stillCopiedFrames_ += stats.stillCopied ? 1 : 0;
    stillLooksVisited_ += stats.stillLooksVisited;
    const std::uint32_t draws = stats.Draws();
    // Of frames with equal draws the earliest stays: after 5, 9 and 9 draws the second frame is
    // kept.
    if (draws > busiestDraws_) {
        busiestDraws_ = draws;
        busiest_ = stats;
    }
}

void WindowedFrameStats::RecordFrame(float frameSeconds, bool first, float gameSeconds,
                                     float drawSeconds) {
    // A first frame has no earlier start to measure from, so it adds a game and a drawing time but
    // no frame time.
    if (!first)
        frameTimes_.Record(frameSeconds);
    gameTimes_.Record(gameSeconds);
    drawTimes_.Record(drawSeconds);
}

void WindowedFrameStats::Print(const DesktopWindow& window, Renderer& renderer,
                               const std::function<void()>& drawLast) const {
    std::printf(
        "frame time: median %.2f ms, 99th percentile %.2f ms over %zu frames; "
        "game without drawing: median %.2f ms, 99th percentile %.2f ms; "
        "drawing and presenting: median %.2f ms, 99th percentile %.2f ms; "
        "peak memory %.0f MB; GL_RENDERER \"%s\", vsync %s\n",
        frameTimes_.PercentileMs(50.0), frameTimes_.PercentileMs(99.0), frameTimes_.Count(),
        gameTimes_.PercentileMs(50.0), gameTimes_.PercentileMs(99.0), drawTimes_.PercentileMs(50.0),
        drawTimes_.PercentileMs(99.0), PeakMemoryMb(), window.RendererName().c_str(),
        window.HasVsync() ? "on" : "off");
    // Counting is on for this one draw, and LastStats is read after it, so the second line below
    // describes the redrawn frame; the totals and busiest_ stay as recorded.
    renderer.CountFragments(true);
    drawLast();
    renderer.CountFragments(false);
    std::printf(
        "frame work of the busiest frame: %s\n"
        "frame work of the last frame drawn whole, fragments counted: %s\n"
        "still objects visited in %llu of %llu drawn frames, %llu looks in all; their picture "
        "copied in %llu\n",
        FrameWorkReport::Line(busiest_.work).c_str(),
        FrameWorkReport::Line(renderer.LastStats().work).c_str(),
        static_cast<unsigned long long>(stillQueuedFrames_),
        static_cast<unsigned long long>(drawnFrames_),
        static_cast<unsigned long long>(stillLooksVisited_),
        static_cast<unsigned long long>(stillCopiedFrames_));
}

}  // namespace rr
