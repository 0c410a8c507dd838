#pragma once

#include <cstdint>
#include <string_view>

#include "analytics/IAnalyticManager.h"
#include "platform/IAnalyticsClient.h"
#include "platform/ILog.h"
#include "platform/Json.h"

namespace rr {

// Turns the wave reports into the analytics client's "level_start" and "level_finish" events,
// each sent on its own right away so that a closed app loses none of them.
class AnalyticEventManager final : public IAnalyticManager {
  public:
    AnalyticEventManager(IAnalyticsClient& client, ILog& log);

    void LevelStartEvent(std::int32_t currentLevel) override;
    void LevelFinishEvent(std::int32_t currentLevel) override;

    // Reports any event; with buffer true the client's buffer is sent at once.
    void SendEvent(std::string_view name, const Json& param, bool buffer);

  private:
    // The level parameters with number in them.
    const Json& LevelParams(std::int32_t number);

    IAnalyticsClient& client_;
    ILog& log_;
    Json levelParams_ = Json::object();
};

}  // namespace rr
