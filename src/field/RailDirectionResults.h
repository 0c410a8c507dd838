#pragma once

#include <cstdint>

namespace rr {

class IRailData;

// One stretch of the loop: the rails strictly between PrevMonoRail and
// NextMonoRail when walking from PrevMonoRail along the NextRail links.
struct RailDirectionResults {
    RailDirectionResults() = default;
    RailDirectionResults(IRailData* prevMonoRail, IRailData* neExtMonoRail, std::int32_t steps)
        : steps(steps), prevMonoRail(prevMonoRail), nextMonoRail(neExtMonoRail) {}

    // False when the two rails asked about were not found on one closed loop.
    bool Found() const { return prevMonoRail != nullptr; }

    // The number of rails in the stretch; -1 when nothing was found.
    std::int32_t steps = -1;
    IRailData* prevMonoRail = nullptr;
    IRailData* nextMonoRail = nullptr;
};

}  // namespace rr
