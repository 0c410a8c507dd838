#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>

#include "currency/ICurrencyManager.h"
#include "enemies/IWaveController.h"
#include "level/ILevelManager.h"

namespace rr {

// Prints one line to stdout for every wave start and end of a headless run:
// level, wave of waves, zombies killed of the wave's total, and gold.
class ProgressReporter {
  public:
    // gold is asked when a line is printed; the reporter may be built before the gold exists.
    ProgressReporter(ILevelManager& levels, IWaveController& waves,
                     std::function<std::int32_t()> gold, std::FILE* out);

    // Closes the wave in progress, if any: "done" when the wave or level ended, "left"
    // when the run ends in the middle of it.
    void Finish();
    void Leave();

  private:
    void Line(const char* what);
    void Close(const char* what);

    ILevelManager& levels_;
    std::function<std::int32_t()> gold_;
    bool startPending_ = false;
    std::FILE* out_;
    bool inWave_ = false;
    std::int32_t wave_ = 0;
    std::int32_t waveCount_ = 0;
    std::int32_t killed_ = 0;
    std::int32_t total_ = 0;
};

}  // namespace rr
