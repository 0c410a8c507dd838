/*
 * Drives the focus watcher with platform events and checks how often it reports and what it logs.
 * Events are posted to the frame loop's queue and acted on when a frame runs, so each test posts,
 * delivers and then looks at the counters. The fixture's subscription records each report and
 * whether a log line came before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/CapturingLog.h"
#include "engine/FrameLoop.h"
#include "frame/GameFocusController.h"

namespace rr {
namespace {

// The focus watcher over the engine's application, fed through the frame loop's queue as
// the platform feeds it.
class GameFocusControllerTest : public ::testing::Test {
  protected:
    // The trace keeps the order of log and report, which a bare count would lose.
    GameFocusControllerTest() {
        sub_ = focus_.OnFocus().Subscribe([this] {
            ++reports_;
            trace_.push_back(log_.lines.empty() ? "focus" : "focus after log");
        });
    }

    void Deliver() { loop_.RunFrame(1.0f / 60.0f); }

    UpdateStreams streams_;
    GameClock clock_;
    TweenService tweens_;
    FrameLoop loop_{streams_, clock_, tweens_};
    Application app_{loop_};
    CapturingLog log_;
    GameFocusController focus_{app_, log_};
    int reports_ = 0;
    std::vector<std::string> trace_;
    // Declared last, so it is destroyed first, while the members its callback writes to still
    // exist.
    Subscription sub_;
};

TEST_F(GameFocusControllerTest, FocusLossWithPauseReportsTwiceAndGainsReportNothing) {
    focus_.StartListening(true);
    loop_.PostFocusChanged(false);
    loop_.PostPaused(true);
    Deliver();
    EXPECT_EQ(reports_, 2);

    loop_.PostPaused(false);
    loop_.PostFocusChanged(true);
    Deliver();
    EXPECT_EQ(reports_, 2);
    EXPECT_TRUE(log_.lines.empty());
}

// Quitting reports twice: the second report writes the zombie snapshot the first one took.
TEST_F(GameFocusControllerTest, QuittingWhileListeningLogsThenReportsTwice) {
    focus_.StartListening(true);
    loop_.PostQuitting();
    Deliver();
    // Both entries say "after log", so the line was written before the first report.
    EXPECT_EQ(trace_, (std::vector<std::string>{"focus after log", "focus after log"}));
    EXPECT_EQ(log_.lines, (std::vector<CapturingLog::Line>{{true, "ON FOCUS CLOSE"}}));
}

TEST_F(GameFocusControllerTest, NotListeningReportsAndLogsNothing) {
    EXPECT_FALSE(focus_.IsListening());
    loop_.PostFocusChanged(false);
    loop_.PostPaused(true);
    loop_.PostQuitting();
    Deliver();

    // Stopping again must silence a watcher that had been listening.
    focus_.StartListening(true);
    focus_.StartListening(false);
    loop_.PostFocusChanged(false);
    loop_.PostQuitting();
    Deliver();
    EXPECT_EQ(reports_, 0);
    EXPECT_TRUE(log_.lines.empty());
}

}  // namespace
}  // namespace rr
