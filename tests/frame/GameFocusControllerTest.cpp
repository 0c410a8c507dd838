/*
 * Posts focus, pause and quit messages to a frame loop and counts what the focus watcher reports.
 * Posted messages take effect when a frame runs, so each test posts, calls Deliver and then checks
 * the count and the log. StartListening decides whether anything is reported.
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
    GameFocusControllerTest() {
        sub = focus.OnFocus().Subscribe([this] {
            ++reports;
            // Notes whether anything had been logged at the moment of the report, which lets a
            // test check the order of the two and not just that both happened.
            trace.push_back(log.lines.empty() ? "focus" : "focus after log");
        });
    }

    void Deliver() { loop.RunFrame(1.0f / 60.0f); }

    UpdateStreams streams;
    GameClock clock;
    TweenService tweens;
    FrameLoop loop{streams, clock, tweens};
    Application app{loop};
    CapturingLog log;
    GameFocusController focus{app, log};
    int reports = 0;
    std::vector<std::string> trace;
    // Declared last, so it is destroyed first, before the watcher it subscribes to and the
    // counters its callback writes.
    Subscription sub;
};

TEST_F(GameFocusControllerTest, FocusLossWithPauseReportsTwiceAndGainsReportNothing) {
    focus.StartListening(true);
    loop.PostFocusChanged(false);
    loop.PostPaused(true);
    Deliver();
    // One report for the lost focus and one for the pause, though both arrive in the same frame.
    EXPECT_EQ(reports, 2);

    loop.PostPaused(false);
    loop.PostFocusChanged(true);
    Deliver();
    EXPECT_EQ(reports, 2);
    EXPECT_TRUE(log.lines.empty());
}

// Quitting reports twice: the second report writes the zombie snapshot the first one took.
TEST_F(GameFocusControllerTest, QuittingWhileListeningLogsThenReportsTwice) {
    focus.StartListening(true);
    loop.PostQuitting();
    Deliver();
    EXPECT_EQ(trace, (std::vector<std::string>{"focus after log", "focus after log"}));
    EXPECT_EQ(log.lines, (std::vector<CapturingLog::Line>{{true, "ON FOCUS CLOSE"}}));
}

TEST_F(GameFocusControllerTest, NotListeningReportsAndLogsNothing) {
    EXPECT_FALSE(focus.IsListening());
    loop.PostFocusChanged(false);
    loop.PostPaused(true);
    loop.PostQuitting();
    Deliver();

    // The later call wins: switching on and off again before any message must leave it silent.
    focus.StartListening(true);
    focus.StartListening(false);
    loop.PostFocusChanged(false);
    loop.PostQuitting();
    Deliver();
    EXPECT_EQ(reports, 0);
    EXPECT_TRUE(log.lines.empty());
}

}  // namespace
}  // namespace rr
