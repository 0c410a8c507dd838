#include <SDL2/SDL.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWindow.h"
#include "engine/FrameLoop.h"
#include "engine/desktop/FrameLoopEventSink.h"

namespace rr {
namespace {

class RecordingSink final : public IWindowEventSink {
  public:
    void PointerDown(PointerId id, const Vec2& p) override { Add("down", id, p); }
    void PointerUp(PointerId id, const Vec2& p) override { Add("up", id, p); }
    void PointerMove(PointerId id, const Vec2& p) override { Add("move", id, p); }
    void FocusChanged(bool hasFocus) override { calls.push_back(hasFocus ? "focus" : "blur"); }
    void Paused(bool pauseStatus) override { calls.push_back(pauseStatus ? "pause" : "resume"); }
    void Quitting() override { calls.push_back("quit"); }
    void Back() override { calls.push_back("back"); }

    std::vector<std::string> calls;

  private:
    // The pointer's number shows for fingers only: "down#1 270,240".
    void Add(const char* what, PointerId id, const Vec2& p) {
        const std::string pointer = id == kPrimaryPointer ? "" : fmt::format("#{}", id);
        calls.push_back(
            fmt::format("{}{} {},{}", what, pointer, static_cast<int>(p.x), static_cast<int>(p.y)));
    }
};

class DesktopWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window_ = test::OpenTestWindow(why_);
        if (!window_)
            GTEST_SKIP() << "no GL ES 3.0 window: " << why_;
        // The offscreen window sends the events of its showing while it opens; they are
        // dropped, so that the tests see only what they push.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }
    void Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        Push(e);
    }
    void Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = touch;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Push(e);
    }
    void Key(SDL_Scancode code, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = code;
        e.key.repeat = repeat;
        Push(e);
    }
    void Window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        Push(e);
    }
    std::vector<std::string> Poll() {
        RecordingSink sink;
        window_->PollEvents(sink);
        return sink.calls;
    }

    std::string why_;
    std::unique_ptr<DesktopWindow> window_;
};

TEST_F(DesktopWindowTest, OpensPortraitWithARenderer) {
    EXPECT_EQ(window_->DrawableSize(), Int2(540, 960));
    EXPECT_FALSE(window_->RendererName().empty());
}

TEST_F(DesktopWindowTest, TheMouseAndEveryFingerArePointersOfTheirOwn) {
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    Mouse(SDL_MOUSEBUTTONUP, 11, 21);
    // A right click and the mouse events a touch screen makes up are not the pointer.
    Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, 0, SDL_BUTTON_RIGHT);
    Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID);
    // Two fingers down at once, moving and lifting in another order; a finger numbered 0, as
    // the mouse's pointer is, and the same finger number on a second touch device stay apart.
    Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
    Finger(SDL_FINGERDOWN, 0, 0.1f, 0.1f);
    Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f, 2);
    Finger(SDL_FINGERMOTION, 0, 0.2f, 0.2f);
    Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f);
    Finger(SDL_FINGERUP, 0, 0.2f, 0.2f);
    Finger(SDL_FINGERUP, 7, 1.0f, 0.5f);
    Finger(SDL_FINGERUP, 7, 0.5f, 0.5f, 2);
    // An up of a finger that is not down is dropped; a finger down again gets a new pointer.
    Finger(SDL_FINGERUP, 9, 0.0f, 0.0f);
    Finger(SDL_FINGERDOWN, 0, 0.0f, 1.0f);
    const std::vector<std::string> expected = {"down 10,20",     "up 11,21",       "down#1 270,240",
                                               "down#2 54,96",   "down#3 270,480", "move#2 108,192",
                                               "move#1 270,480", "up#2 108,192",   "up#1 540,480",
                                               "up#3 270,480",   "down#4 0,960"};
    EXPECT_EQ(Poll(), expected);
}

TEST_F(DesktopWindowTest, FocusMinimisingAndQuittingReachTheCallbacksOnce) {
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Window(SDL_WINDOWEVENT_MINIMIZED);
    Push(SDL_Event{SDL_APP_DIDENTERBACKGROUND});
    Window(SDL_WINDOWEVENT_RESTORED);
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    Push(SDL_Event{SDL_APP_WILLENTERBACKGROUND});
    Push(SDL_Event{SDL_APP_DIDENTERFOREGROUND});
    Window(SDL_WINDOWEVENT_CLOSE);
    Push(SDL_Event{SDL_QUIT});
    const std::vector<std::string> expected = {"blur",  "pause",  "resume", "focus",
                                               "pause", "resume", "quit"};
    EXPECT_EQ(Poll(), expected);
    EXPECT_TRUE(window_->QuitRequested());
}

// A quit the system queued ahead of the player's last taps (a signal handled before the input
// was read) still comes after them, so the game saves what the taps did.
TEST_F(DesktopWindowTest, AQuitIsReportedAfterTheInputWaitingWithIt) {
    Push(SDL_Event{SDL_QUIT});
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    Mouse(SDL_MOUSEBUTTONUP, 10, 20);
    EXPECT_EQ(Poll(), (std::vector<std::string>{"down 10,20", "up 10,20", "quit"}));
    EXPECT_TRUE(window_->QuitRequested());
    Push(SDL_Event{SDL_QUIT});
    EXPECT_TRUE(Poll().empty()) << "quitting is reported once";
}

TEST_F(DesktopWindowTest, EventsReachTheFrameLoopAtTheNextFrame) {
    UpdateStreams streams;
    GameClock clock;
    TweenService tweens;
    FrameLoop loop(streams, clock, tweens);
    FrameLoopEventSink sink(loop);
    std::vector<std::string> seen;
    SubscriptionBag bag;
    bag.Add(loop.OnPointerDown().Subscribe([&](PointerId, const Vec2& p) {
        seen.push_back("down " + std::to_string(static_cast<int>(p.x)));
    }));
    bag.Add(loop.OnQuitting().Subscribe([&] { seen.push_back("quit"); }));
    Mouse(SDL_MOUSEBUTTONDOWN, 42, 1);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    Push(motion);
    Push(SDL_Event{SDL_QUIT});
    window_->PollEvents(sink);
    EXPECT_TRUE(seen.empty());
    loop.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(seen, (std::vector<std::string>{"down 42", "quit"}));
}

TEST_F(DesktopWindowTest, EscapeAndTheBackKeyGoBackOncePerPress) {
    Key(SDL_SCANCODE_ESCAPE);
    Key(SDL_SCANCODE_ESCAPE, 1);
    Key(SDL_SCANCODE_SPACE);
    Key(SDL_SCANCODE_AC_BACK);
    const std::vector<std::string> expected = {"back", "back"};
    EXPECT_EQ(Poll(), expected);
}

}  // namespace
}  // namespace rr
