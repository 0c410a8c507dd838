#pragma once

#include <functional>
#include <vector>

#include "engine/GameClock.h"
#include "engine/TweenService.h"
#include "engine/UpdateStreams.h"
#include "platform/Event.h"
#include "platform/PointerId.h"
#include "platform/Vec.h"

namespace rr {

// One platform event waiting for the start of the next frame.
struct PlatformEvent {
    enum class Kind { PointerDown, PointerUp, FocusChanged, Paused, Quitting, Back };
    Kind kind;
    // The screen position of a pointer event, in pixels, and which pointer it is.
    Vec2 position{0.0f};
    PointerId pointer = kPrimaryPointer;
    // hasFocus of a focus change, pauseStatus of a pause.
    bool flag = false;
};

// Runs one frame in the same order in every backend: the queued platform events, the fixed
// steps, the frame, component and tween updates, the late stream, the looks, rendering, and last
// the end-of-frame work (freeing destroyed nodes).
class FrameLoop {
  public:
    // Desktop frames longer than this run as this long, so a stall does not make the game
    // jump or run a burst of fixed steps.
    static constexpr float kMaxDesktopFrameTime = 0.1f;

    FrameLoop(UpdateStreams& streams, GameClock& clock, TweenService& tweens);

    // Queued now, delivered at the start of the next frame.
    void PostPointerDown(const Vec2& screenPosition, PointerId pointer = kPrimaryPointer);
    void PostPointerUp(const Vec2& screenPosition, PointerId pointer = kPrimaryPointer);
    void PostFocusChanged(bool hasFocus);
    void PostPaused(bool pauseStatus);
    void PostQuitting();
    // The player asked to go back: Escape on a desktop, the back key on a phone.
    void PostBack();

    Event<PointerId, const Vec2&>& OnPointerDown() { return pointerDown_; }
    Event<PointerId, const Vec2&>& OnPointerUp() { return pointerUp_; }
    Event<bool>& OnFocusChanged() { return focusChanged_; }
    Event<bool>& OnPaused() { return paused_; }
    Event<>& OnQuitting() { return quitting_; }
    Event<>& OnBack() { return back_; }

    // Physics integration, called after the fixed-step subscribers of each step with the
    // step's length.
    void SetPhysicsStep(std::function<void(float)> step) { physicsStep_ = std::move(step); }
    // The looks of the shown scene, after the late stream and before rendering, with the
    // frame's game time, so a paused game's looks stand still too; every backend runs it,
    // headless too.
    void SetLooks(std::function<void(float)> looks) { looks_ = std::move(looks); }
    // Left empty headless.
    void SetRender(std::function<void()> render) { render_ = std::move(render); }
    // Runs after rendering: the scene graph frees its destroyed nodes here.
    void SetEndOfFrame(std::function<void()> endOfFrame) { endOfFrame_ = std::move(endOfFrame); }

    // Runs one frame of deltaTime seconds of real time, which the clock's time scale turns
    // into game time.
    void RunFrame(float deltaTime);

    // Delivers the queued platform events without running a frame; a run that ends after
    // its last frame delivers its quitting event this way.
    void DeliverEvents();

    // The number of fixed steps the last frame ran.
    int FixedStepsLastFrame() const { return fixedStepsLastFrame_; }

    static float ClampDesktopFrameTime(float deltaTime);

  private:
    void Post(const PlatformEvent& event);

    UpdateStreams& streams_;
    GameClock& clock_;
    TweenService& tweens_;

    std::vector<PlatformEvent> queued_;
    std::vector<PlatformEvent> delivering_;
    Event<PointerId, const Vec2&> pointerDown_;
    Event<PointerId, const Vec2&> pointerUp_;
    Event<bool> focusChanged_;
    Event<bool> paused_;
    Event<> quitting_;
    Event<> back_;

    std::function<void(float)> physicsStep_;
    std::function<void(float)> looks_;
    std::function<void()> render_;
    std::function<void()> endOfFrame_;

    // Frame time not yet spent on fixed steps; double, so that it does not drift.
    double fixedStepCarry_ = 0.0;
    int fixedStepsLastFrame_ = 0;
};

}  // namespace rr
