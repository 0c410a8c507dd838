#include "engine/desktop/DesktopWindow.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <thread>

namespace rr {

DesktopWindow::OpenResult DesktopWindow::Open(const WindowSettings& settings) {
    // Touches arrive as finger events only, and the mouse makes no touches of its own.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The game itself turns SIGINT, SIGTERM and SIGHUP into a quit, the same way with or
    // without a window; SDL's own handlers would cover the first two only.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return {nullptr, std::string("SDL video: ") + SDL_GetError()};

    std::unique_ptr<DesktopWindow> self(new DesktopWindow());
    self->frameCap_ = settings.frameCap;
    const char* driver = SDL_GetCurrentVideoDriver();
    self->videoDriver_ = driver != nullptr ? driver : "";

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN;
    if (settings.resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    self->window_ =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         settings.width, settings.height, flags);
    if (self->window_ == nullptr) {
        std::string error = std::string("SDL window: ") + SDL_GetError();
        self.reset();
        return {nullptr, error};
    }
    self->context_ = SDL_GL_CreateContext(self->window_);
    if (self->context_ == nullptr) {
        std::string error = std::string("OpenGL ES 3.0 context: ") + SDL_GetError();
        self.reset();
        return {nullptr, error};
    }
    // Some drivers accept the call and still swap at once; only a read-back of 1 counts.
    self->vsync_ = SDL_GL_SetSwapInterval(1) == 0 && SDL_GL_GetSwapInterval() == 1;
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    self->rendererName_ = renderer != nullptr ? renderer : "unknown";
    self->nextFrame_ = std::chrono::steady_clock::now();
    return {std::move(self), {}};
}

// Goes in the reverse order of opening: the context needs its window, and both need the video
// subsystem. Either may be null after a failed Open.
DesktopWindow::~DesktopWindow() {
    if (context_ != nullptr)
        SDL_GL_DeleteContext(context_);
    if (window_ != nullptr)
        SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The size in pixels, which can differ from the window size that SDL uses for mouse positions.
Int2 DesktopWindow::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

// Keeps the last result, so the display is queried again only after Handle has seen the window
// move, change size or change display.
ScreenInsets DesktopWindow::SafeInsets() const {
    if (!insetsStale_)
        return insets_;
    insetsStale_ = false;
    insets_ = UsableInsets();
    return insets_;
}

// Measures how far the window reaches beyond the usable part of its display, in drawable pixels.
// For example, a window at y = 0 on a display usable from y = 25 gets a top inset of 25 window
// units, or 50 pixels at two pixels per unit.
ScreenInsets DesktopWindow::UsableInsets() const {
    // An offscreen window lies on no display, whatever size the driver makes one up with.
    if (videoDriver_ == "offscreen")
        return {};
    const int display = SDL_GetWindowDisplayIndex(window_);
    SDL_Rect usable{};
    // Without a known usable area, nothing is cut off.
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 ||
        usable.h <= 0)
        return {};
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    SDL_GetWindowSize(window_, &w, &h);
    // Converting one unit gives the scale of each axis.
    const Vec2 pixels = WindowToPixels(1.0f, 1.0f);
    // A negative distance means that this side lies inside the usable area, so it counts as zero.
    auto cut = [](int by) { return static_cast<float>(by > 0 ? by : 0); };
    ScreenInsets insets;
    insets.left = cut(usable.x - x) * pixels.x;
    insets.top = cut(usable.y - y) * pixels.y;
    insets.right = cut((x + w) - (usable.x + usable.w)) * pixels.x;
    insets.bottom = cut((y + h) - (usable.y + usable.h)) * pixels.y;
    return insets;
}

// Scales each axis by drawable size over window size: in a window 800 units wide with 1600 pixels,
// x = 100 becomes 200. A side of zero length keeps a scale of 1, which avoids a division by zero.
Vec2 DesktopWindow::WindowToPixels(float x, float y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const Int2 pixels = DrawableSize();
    const float sx = w > 0 ? static_cast<float>(pixels.x) / static_cast<float>(w) : 1.0f;
    const float sy = h > 0 ? static_cast<float>(pixels.y) / static_cast<float>(h) : 1.0f;
    return {x * sx, y * sy};
}

void DesktopWindow::PollEvents(IWindowEventSink& sink) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
        Handle(event, sink);
    // A quit asked for while events were waiting (a signal, the close button) is reported
    // after all of them, so that what the player did before quitting reaches the game before
    // it saves, in whatever order the system queued the quit.
    if (quitAsked_ && !quitRequested_) {
        // Stays set, so the sink is told once however many quit requests follow.
        quitRequested_ = true;
        sink.Quitting();
    }
}

// Several events can report the same change, such as the two for entering the background; the sink
// hears of it once.
void DesktopWindow::SetPaused(bool paused, IWindowEventSink& sink) {
    if (paused == paused_)
        return;
    paused_ = paused;
    sink.Paused(paused);
}

void DesktopWindow::SetFocused(bool focused, IWindowEventSink& sink) {
    if (focused == focused_)
        return;
    focused_ = focused;
    sink.FocusChanged(focused);
}

// Only leaves a note; PollEvents tells the sink once its queue is empty.
void DesktopWindow::Quit() {
    quitAsked_ = true;
}

void DesktopWindow::Handle(const SDL_Event& event, IWindowEventSink& sink) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Mouse events that SDL makes from touches are skipped, because HandleFinger already
            // reports those touches.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                break;
            if (event.type == SDL_MOUSEBUTTONDOWN)
                sink.PointerDown(kPrimaryPointer,
                                 WindowToPixels(static_cast<float>(event.button.x),
                                                static_cast<float>(event.button.y)));
            else
                sink.PointerUp(kPrimaryPointer, WindowToPixels(static_cast<float>(event.button.x),
                                                               static_cast<float>(event.button.y)));
            break;
        case SDL_MOUSEMOTION:
            // Moves are passed on whether or not a button is held, so the sink can get them
            // without a PointerDown before.
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                sink.PointerMove(kPrimaryPointer,
                                 WindowToPixels(static_cast<float>(event.motion.x),
                                                static_cast<float>(event.motion.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event, sink);
            break;
        case SDL_KEYDOWN:
            // A held key repeats; going back is one press.
            if (!event.key.repeat && (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE ||
                                      event.key.keysym.scancode == SDL_SCANCODE_AC_BACK))
                sink.Back();
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                // Each of these can change which part of the window is covered, so the stored
                // insets no longer hold.
                case SDL_WINDOWEVENT_MOVED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                    insetsStale_ = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    SetFocused(false, sink);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    SetFocused(true, sink);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimised_ = true;
                    SetPaused(true, sink);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    // These events also come for a window that was never minimised. The check
                    // keeps them from lifting a pause that going to the background has set.
                    if (minimised_) {
                        minimised_ = false;
                        SetPaused(false, sink);
                    }
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    Quit();
                    break;
                default:
                    break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            SetPaused(true, sink);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false, sink);
            break;
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            Quit();
            break;
        default:
            break;
    }
}

// SDL gives finger positions as fractions of the window, so they are scaled by the drawable size
// directly: 0.25 across 1080 pixels is 270. An entry in fingers_ lasts from a finger's down to its
// up and ties it to one pointer.
void DesktopWindow::HandleFinger(const SDL_Event& event, IWindowEventSink& sink) {
    const Int2 size = DrawableSize();
    const Vec2 at{event.tfinger.x * static_cast<float>(size.x),
                  event.tfinger.y * static_cast<float>(size.y)};
    const std::int64_t touch = event.tfinger.touchId;
    const std::int64_t finger = event.tfinger.fingerId;
    auto it = fingers_.begin();
    // Both numbers must match, since two touch devices can use the same finger number.
    while (it != fingers_.end() && !(it->touch == touch && it->finger == finger))
        ++it;
    if (event.type == SDL_FINGERDOWN) {
        // A finger that is down again without its up ends its last touch first.
        if (it != fingers_.end()) {
            sink.PointerUp(it->pointer, at);
            fingers_.erase(it);
        }
        // Each touch gets a pointer of its own that no other touch or the mouse has used, as
        // the system's finger numbers start again from 0 on every touch device.
        const PointerId pointer = nextFingerPointer_++;
        fingers_.push_back({touch, finger, pointer});
        sink.PointerDown(pointer, at);
        return;
    }
    // A move or an up without a known down is dropped, so the sink gets no event for a pointer it
    // has not seen go down.
    if (it == fingers_.end())
        return;
    if (event.type == SDL_FINGERMOTION) {
        sink.PointerMove(it->pointer, at);
        return;
    }
    // Copied first, because erasing the entry invalidates the iterator.
    const PointerId pointer = it->pointer;
    fingers_.erase(it);
    sink.PointerUp(pointer, at);
}

void DesktopWindow::Show() {
    // A swap that does not wait for the display can return with drawing still queued; glFinish
    // then waits for it, so the loop cannot run ahead of the graphics processor.
    SDL_GL_SwapWindow(window_);
    // The offscreen driver reads back a swap interval of 1 and still never waits.
    if (!vsync_ || videoDriver_ == "offscreen")
        glFinish();
}

void DesktopWindow::WaitForTurn() {
    if (vsync_ || frameCap_ <= 0)
        return;
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / static_cast<double>(frameCap_)));
    // Counts on from the last planned time and not from now, so waking late does not add up. At a
    // cap of 60 the step is about 16.7 ms, and a frame that wakes 1 ms late still leaves the next
    // one at its planned time.
    nextFrame_ += period;
    const auto now = Clock::now();
    // After a stall, pace from now instead of rushing to catch up.
    if (nextFrame_ < now - period)
        nextFrame_ = now;
    // Returns at once if the planned time has passed, which lets a frame less than one period late
    // catch up.
    std::this_thread::sleep_until(nextFrame_);
}

}  // namespace rr
