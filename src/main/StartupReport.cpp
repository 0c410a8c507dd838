/*
 * Reads the process's processor-time clock, which does not count time spent sleeping or waiting.
 */
#include "main/StartupReport.h"

#include <cstdio>
#include <ctime>

namespace rr {

double ProcessorMillisecondsSoFar() {
    timespec used{};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used) != 0)
        return 0.0;
    // 1 s and 250,000,000 ns give 1250 ms.
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) * 1e-6;
}

void PrintFirstFrame() {
    std::printf("first frame after %.1f ms of processor time\n", ProcessorMillisecondsSoFar());
    std::fflush(stdout);
}

}  // namespace rr
