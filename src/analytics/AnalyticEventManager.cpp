#include "analytics/AnalyticEventManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace rr {

AnalyticEventManager::AnalyticEventManager(IAnalyticsClient& client, ILog& log)
    : _client(client), _log(log) {
    _levelParams["level_number"] = 0;
    _levelParams["result"] = "win";
}

const Json& AnalyticEventManager::LevelParams(std::int32_t number) {
    // The number changes in place: the parameters were made once, with the manager.
    _levelParams["level_number"] = number;
    return _levelParams;
}

void AnalyticEventManager::LevelStartEvent(std::int32_t currentLevel) {
    _client.ReportEvent("level_start", LevelParams(currentLevel));
    _client.SendBuffer();
    // Written into a buffer on the stack: the event comes in the frame of a wave's save.
    char line[48];
    const auto written = fmt::format_to_n(line, sizeof line, "START WAVE EVENT {}", currentLevel);
    _log.Info(std::string_view(line, std::min(written.size, sizeof line)));
}

void AnalyticEventManager::LevelFinishEvent(std::int32_t currentLevel) {
    _client.ReportEvent("level_finish", LevelParams(currentLevel));
    _client.SendBuffer();
}

void AnalyticEventManager::SendEvent(std::string_view name, const Json& param, bool buffer) {
    _client.ReportEvent(name, param);
    if (buffer)
        _client.SendBuffer();
}

}  // namespace rr
