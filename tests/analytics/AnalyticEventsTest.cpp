/*
 * Checks what the analytics manager hands to its client and how the SDK container brings a social
 * SDK up. The two recording fakes append each call to a public list, and the tests compare those
 * lists as a whole, so an extra, missing or reordered call fails. The fakes are built first in
 * each test because the manager and the container are constructed over them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/AnalyticEventManager.h"
#include "analytics/SDKContainer.h"
#include "engine/CapturingLog.h"

namespace rr {
namespace {

// Writes every report and buffer send to one list, so their order shows.
class RecordingClient final : public IAnalyticsClient {
  public:
    void ReportEvent(std::string_view name, const Json& params) override {
        calls.push_back(std::string(name) + " " + params.dump());
    }
    void SendBuffer() override { calls.push_back("send"); }

    std::vector<std::string> calls;
};

class RecordingSdk final : public ISocialSdk {
  public:
    explicit RecordingSdk(bool initialized) : initialized_(initialized) {}
    bool IsInitialized() const override { return initialized_; }
    void Init() override { calls.push_back("init"); }
    void ActivateApp() override { calls.push_back("activate"); }

    std::vector<std::string> calls;

  private:
    bool initialized_;
};

using Calls = std::vector<std::string>;

TEST(AnalyticEventManager, EachWaveEventIsReportedAndSentAtOnce) {
    RecordingClient client;
    CapturingLog log;
    AnalyticEventManager manager(client, log);

    manager.LevelStartEvent(13);
    EXPECT_EQ(client.calls, (Calls{R"(level_start {"level_number":13,"result":"win"})", "send"}));
    EXPECT_EQ(log.lines, (std::vector<CapturingLog::Line>{{false, "START WAVE EVENT 13"}}));

    // Both lists are emptied so that the finish event is judged alone: it reports and sends as the
    // start event does, but must log nothing.
    client.calls.clear();
    log.Clear();
    manager.LevelFinishEvent(13);
    EXPECT_EQ(client.calls, (Calls{R"(level_finish {"level_number":13,"result":"win"})", "send"}));
    EXPECT_TRUE(log.lines.empty());
}

TEST(AnalyticEventManager, SendEventSendsTheBufferOnlyWhenAsked) {
    RecordingClient client;
    CapturingLog log;
    AnalyticEventManager manager(client, log);
    manager.SendEvent("tutorial", Json{{"step", 1}}, false);
    manager.SendEvent("shop", Json{{"item", "speed"}}, true);
    EXPECT_EQ(client.calls, (Calls{R"(tutorial {"step":1})", R"(shop {"item":"speed"})", "send"}));
}

TEST(SDKContainer, ActivatesAnInitialisedSdkAndInitialisesAnother) {
    for (const bool initialized : {true, false}) {
        RecordingClient client;
        RecordingSdk sdk(initialized);
        CapturingLog log;
        SDKContainer container(client, sdk, log);
        ASSERT_NE(container.analyticManager, nullptr);
        // The list must hold exactly one call, so an SDK that is already initialised must not be
        // initialised again.
        EXPECT_EQ(sdk.calls, (Calls{initialized ? "activate" : "init"}));
        container.analyticManager->LevelFinishEvent(0);
        // One report plus one send; level 0 is reported like any other number.
        EXPECT_EQ(client.calls.size(), 2u);
    }
}

}  // namespace
}  // namespace rr
