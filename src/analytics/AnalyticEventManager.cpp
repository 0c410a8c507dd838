/*
 * Both wave events share one parameter builder and go to the client in two steps, report and then
 * send, while SendEvent leaves the second step to its caller.
 */
#include "analytics/AnalyticEventManager.h"

#include <string>

namespace rr {

AnalyticEventManager::AnalyticEventManager(IAnalyticsClient& client, ILog& log)
    : _client(client), _log(log) {}

Json AnalyticEventManager::LevelParams(std::int32_t number) {
    Json params = Json::object();
    params["level_number"] = number;
    params["result"] = "win";
    return params;
}

void AnalyticEventManager::LevelStartEvent(std::int32_t currentLevel) {
    _client.ReportEvent("level_start", LevelParams(currentLevel));
    _client.SendBuffer();
    _log.Info("START WAVE EVENT " + std::to_string(currentLevel));
}

void AnalyticEventManager::LevelFinishEvent(std::int32_t currentLevel) {
    _client.ReportEvent("level_finish", LevelParams(currentLevel));
    _client.SendBuffer();
}

void AnalyticEventManager::SendEvent(std::string_view name, const Json& param, bool buffer) {
    _client.ReportEvent(name, param);
    // With buffer false no send is requested here, so the event may wait until the next wave event
    // asks for one.
    if (buffer)
        _client.SendBuffer();
}

}  // namespace rr
