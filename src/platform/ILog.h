#pragma once

#include <string_view>

namespace rr {

// The game's diagnostic log, with an information and an error level.
class ILog {
  public:
    virtual ~ILog() = default;
    virtual void Info(std::string_view text) = 0;
    virtual void Error(std::string_view text) = 0;
};

}  // namespace rr
