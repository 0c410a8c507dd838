#pragma once

#include "platform/ILog.h"

namespace rr {

// Writes each line to stderr as "[info] TEXT" or "[error] TEXT".
class StderrLog final : public ILog {
  public:
    void Info(std::string_view text) override;
    void Error(std::string_view text) override;
};

}  // namespace rr
