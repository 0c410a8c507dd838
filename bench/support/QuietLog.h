#pragma once

#include <string_view>

#include "platform/ILog.h"

namespace rr {

// A log that keeps nothing, for the benchmarks and tests whose game writes lines nobody reads.
class QuietLog final : public ILog {
  public:
    void Info(std::string_view) override {}
    void Error(std::string_view) override {}
};

}  // namespace rr
