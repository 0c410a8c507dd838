#pragma once

#include <string_view>

#include "platform/Json.h"

namespace rr {

// The analytics service the game reports to. Parameters are a JSON object so that each value
// keeps its type (a number stays a number) and the members keep the order they were added in.
class IAnalyticsClient {
  public:
    virtual ~IAnalyticsClient() = default;
    // Adds the event to the client's buffer; nothing leaves the client until SendBuffer.
    virtual void ReportEvent(std::string_view name, const Json& params) = 0;
    virtual void SendBuffer() = 0;
};

}  // namespace rr
