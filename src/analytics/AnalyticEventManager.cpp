#include "analytics/AnalyticEventManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace rr {

AnalyticEventManager::AnalyticEventManager(IAnalyticsClient& client, ILog& log)
    : client_(client), log_(log) {
    levelParams_["level_number"] = 0;
    levelParams_["result"] = "win";
}

const Json& AnalyticEventManager::LevelParams(std::int32_t number) {
    // The number changes in place: the parameters were made once, with the manager.
    levelParams_["level_number"] = number;
    return levelParams_;
}

void AnalyticEventManager::LevelStartEvent(std::int32_t currentLevel) {
    client_.ReportEvent("level_start", LevelParams(currentLevel));
    client_.SendBuffer();
    // Written into a buffer on the stack: the event comes in the frame of a wave's save.
    char line[48];
    const auto written = fmt::format_to_n(line, sizeof line, "START WAVE EVENT {}", currentLevel);
    log_.Info(std::string_view(line, std::min(written.size, sizeof line)));
}

void AnalyticEventManager::LevelFinishEvent(std::int32_t currentLevel) {
    client_.ReportEvent("level_finish", LevelParams(currentLevel));
    client_.SendBuffer();
}

void AnalyticEventManager::SendEvent(std::string_view name, const Json& param, bool buffer) {
    client_.ReportEvent(name, param);
    if (buffer)
        client_.SendBuffer();
}

}  // namespace rr
