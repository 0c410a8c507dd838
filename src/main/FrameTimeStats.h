#pragma once

#include <cstddef>
#include <vector>

namespace rr {

// The real frame times of a windowed run, for the median and the 99th percentile at exit.
class FrameTimeStats {
  public:
    // Room for this many frames is made up front, so recording allocates nothing until then.
    explicit FrameTimeStats(std::size_t expectedFrames = 60 * 60 * 10);

    void Record(float seconds);
    std::size_t Count() const { return times_.size(); }
    // Milliseconds; 0 before the first frame. The percentile is the nearest-rank one.
    double PercentileMs(double percentile) const;

  private:
    std::vector<float> times_;
};

}  // namespace rr
