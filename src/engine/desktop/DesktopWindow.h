#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/desktop/IWindowEventSink.h"
#include "platform/Int2.h"
#include "platform/PointerId.h"
#include "platform/ScreenInsets.h"

struct SDL_Window;
union SDL_Event;

namespace rr {

struct WindowSettings {
    // Portrait, as on a phone.
    int width = 540;
    int height = 960;
    std::string title = "Railring";
    bool resizable = true;
    // Frames per second Present keeps to when the driver gives no vsync; 0 runs unpaced.
    int frameCap = 60;
};

// An SDL2 window with an OpenGL ES 3.0 context, current on the calling thread from Open on.
// It turns the mouse, every finger on a touch screen, focus, minimising, the app going to
// the background and quitting into the calls of an IWindowEventSink, and paces frames with
// vsync where the driver gives it, else with a frame cap. It works on a display, under Xvfb
// and with SDL_VIDEODRIVER=offscreen (Mesa's EGL path).
class DesktopWindow {
  public:
    struct OpenResult {
        std::unique_ptr<DesktopWindow> window;
        // Why no window could be opened; empty when window is set.
        std::string error;
    };

    static OpenResult Open(const WindowSettings& settings = {});
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Hands every waiting event to sink. Quitting is reported once, however it was asked for,
    // and after every other event of the same call.
    void PollEvents(IWindowEventSink& sink);
    // Shows the frame drawn since the last call and waits for the next frame's turn.
    void Present() {
        Show();
        WaitForTurn();
    }
    // Shows the frame drawn since the last call. Where vsync does not pace the swap (the
    // offscreen driver, which claims vsync, or a driver without it), it also waits until the
    // frame is drawn, so that frames never queue up in the driver: unwaited, a long
    // offscreen run held gigabytes of queued frames.
    void Show();
    // Waits for the next frame's turn under the frame cap; at once with vsync.
    void WaitForTurn();

    // The size of the framebuffer in pixels, which pointer positions are given in.
    Int2 DrawableSize() const;
    // The parts of the window, in drawable pixels, that lie outside the display's usable bounds
    // (under a task bar or a dock, or off the display's edge); none when the system has no
    // usable bounds to give. Worked out again only after the window has moved or changed size.
    ScreenInsets SafeInsets() const;
    // GL_RENDERER of the context, e.g. the software rasteriser's name.
    const std::string& RendererName() const { return rendererName_; }
    const std::string& VideoDriver() const { return videoDriver_; }
    bool HasVsync() const { return vsync_; }
    bool QuitRequested() const { return quitRequested_; }
    void SetFrameCap(int framesPerSecond) { frameCap_ = framesPerSecond; }

  private:
    DesktopWindow() = default;
    void Handle(const SDL_Event& event, IWindowEventSink& sink);
    void HandleFinger(const SDL_Event& event, IWindowEventSink& sink);
    Vec2 WindowToPixels(float x, float y) const;
    ScreenInsets UsableInsets() const;
    void SetPaused(bool paused, IWindowEventSink& sink);
    void SetFocused(bool focused, IWindowEventSink& sink);
    void Quit();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::string rendererName_;
    std::string videoDriver_;
    bool vsync_ = false;
    int frameCap_ = 60;
    std::chrono::steady_clock::time_point nextFrame_{};

    bool quitAsked_ = false;
    bool quitRequested_ = false;
    bool paused_ = false;
    bool focused_ = true;
    bool minimised_ = false;
    // The safe insets as last worked out, and whether the window has moved since.
    mutable ScreenInsets insets_;
    mutable bool insetsStale_ = true;
    // The fingers down now, each with the pointer it was given.
    struct Finger {
        std::int64_t touch;
        std::int64_t finger;
        PointerId pointer;
    };
    std::vector<Finger> fingers_;
    PointerId nextFingerPointer_ = kPrimaryPointer + 1;
};

}  // namespace rr
