/*
 * Drives a frame by calling the update streams, tweens and callbacks in a set order, and holds
 * platform events back until a frame starts. The Post methods only append to a queue, which
 * RunFrame, or a direct call to DeliverEvents, empties in order of arrival. RunFrame spends the
 * frame's game time in whole fixed steps and carries the remainder into the next frame.
 */
#include "engine/FrameLoop.h"

#include <algorithm>

namespace rr {

namespace {

// Room for a burst of touches and life-cycle calls without allocating in play.
constexpr std::size_t kEventCapacity = 64;

}  // namespace

FrameLoop::FrameLoop(UpdateStreams& streams, GameClock& clock, TweenService& tweens)
    : streams_(streams), clock_(clock), tweens_(tweens) {
    queued_.reserve(kEventCapacity);
    delivering_.reserve(kEventCapacity);
}

void FrameLoop::PostPointerDown(const Vec2& screenPosition, PointerId pointer) {
    Post({PlatformEvent::Kind::PointerDown, screenPosition, pointer, false});
}

void FrameLoop::PostPointerUp(const Vec2& screenPosition, PointerId pointer) {
    Post({PlatformEvent::Kind::PointerUp, screenPosition, pointer, false});
}

void FrameLoop::PostFocusChanged(bool hasFocus) {
    Post({PlatformEvent::Kind::FocusChanged, Vec2(0.0f), kPrimaryPointer, hasFocus});
}

void FrameLoop::PostPaused(bool pauseStatus) {
    Post({PlatformEvent::Kind::Paused, Vec2(0.0f), kPrimaryPointer, pauseStatus});
}

void FrameLoop::PostQuitting() {
    Post({PlatformEvent::Kind::Quitting, Vec2(0.0f), kPrimaryPointer, false});
}

void FrameLoop::PostBack() {
    Post({PlatformEvent::Kind::Back, Vec2(0.0f), false});
}

void FrameLoop::Post(const PlatformEvent& event) {
    queued_.push_back(event);
}

void FrameLoop::DeliverEvents() {
    // Events posted by a handler wait for the next frame.
    std::swap(queued_, delivering_);
    for (const PlatformEvent& e : delivering_) {
        switch (e.kind) {
            case PlatformEvent::Kind::PointerDown:
                pointerDown_.Raise(e.pointer, e.position);
                break;
            case PlatformEvent::Kind::PointerUp:
                pointerUp_.Raise(e.pointer, e.position);
                break;
            case PlatformEvent::Kind::FocusChanged:
                focusChanged_.Raise(e.flag);
                break;
            case PlatformEvent::Kind::Paused:
                paused_.Raise(e.flag);
                break;
            case PlatformEvent::Kind::Quitting:
                quitting_.Raise();
                break;
            case PlatformEvent::Kind::Back:
                back_.Raise();
                break;
        }
    }
    // Clearing keeps the capacity, so the two buffers trade places without allocating until a
    // burst outgrows them.
    delivering_.clear();
}

void FrameLoop::RunFrame(float deltaTime) {
    clock_.BeginFrame(deltaTime);
    DeliverEvents();
    // Read after the events, which may have paused the game.
    const float gameDeltaTime = clock_.DeltaTime();

    const double fixed = clock_.FixedDeltaTime();
    fixedStepCarry_ += gameDeltaTime;
    fixedStepsLastFrame_ = 0;
    // With a step of 0.02 s, a frame of 0.05 s runs two steps and carries about 0.01 s over. The
    // step must be positive for the loop to end.
    while (fixedStepCarry_ >= fixed) {
        fixedStepCarry_ -= fixed;
        ++fixedStepsLastFrame_;
        streams_.Run(UpdateStream::FixedStep);
        if (physicsStep_)
            physicsStep_(clock_.FixedDeltaTime());
    }

    streams_.Run(UpdateStream::Frame);
    streams_.Run(UpdateStream::Component);
    tweens_.Update(gameDeltaTime);
    streams_.Run(UpdateStream::Late);
    // Calling an empty std::function throws, so each optional callback is tested first.
    if (looks_)
        looks_(gameDeltaTime);
    if (render_)
        render_();

    // Must come before endOfFrame_, which frees the destroyed nodes, so the tweens let go of them
    // while they still exist.
    tweens_.ReleaseDestroyedTargets();
    if (endOfFrame_)
        endOfFrame_();
}

float FrameLoop::ClampDesktopFrameTime(float deltaTime) {
    // A negative time becomes 0 and a stall of 2.5 s becomes 0.1 s. RunFrame does not clamp, so
    // the caller applies this beforehand.
    return std::clamp(deltaTime, 0.0f, kMaxDesktopFrameTime);
}

}  // namespace rr
