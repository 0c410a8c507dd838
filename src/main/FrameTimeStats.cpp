/*
 * Collects frame times in seconds and answers percentile queries from a sorted copy, so the
 * recorded order is left alone.
 */
#include "main/FrameTimeStats.h"

#include <algorithm>
#include <cmath>

namespace rr {

FrameTimeStats::FrameTimeStats(std::size_t expectedFrames) {
    times_.reserve(expectedFrames);
}

void FrameTimeStats::Record(float seconds) {
    times_.push_back(seconds);
}

double FrameTimeStats::PercentileMs(double percentile) const {
    if (times_.empty())
        return 0.0;
    std::vector<float> sorted = times_;
    std::sort(sorted.begin(), sorted.end());
    // With 4 times, 50 gives rank 2 and index 1, while 99 gives ceil(3.96) = 4 and index 3.
    // Raising the rank to at least 1 keeps percentile 0 from wrapping the unsigned index.
    const double rank = std::ceil(percentile / 100.0 * static_cast<double>(sorted.size()));
    const std::size_t index =
        std::min(sorted.size() - 1, static_cast<std::size_t>(std::max(1.0, rank)) - 1);
    return static_cast<double>(sorted[index]) * 1000.0;
}

}  // namespace rr
