#pragma once

#include "engine/FrameLoop.h"
#include "engine/desktop/IWindowEventSink.h"
#include "platform/Event.h"

namespace rr {

// Queues the window's events into the frame loop, which delivers them at the start of the
// next frame. The frame loop has no pointer moves; they are raised here at once, for a UI
// toolkit that tracks a held finger.
class FrameLoopEventSink final : public IWindowEventSink {
  public:
    explicit FrameLoopEventSink(FrameLoop& loop) : loop_(loop) {}

    void PointerDown(const Vec2& position) override { loop_.PostPointerDown(position); }
    void PointerUp(const Vec2& position) override { loop_.PostPointerUp(position); }
    void PointerMove(const Vec2& position) override { pointerMove_.Raise(position); }
    void FocusChanged(bool hasFocus) override { loop_.PostFocusChanged(hasFocus); }
    void Paused(bool pauseStatus) override { loop_.PostPaused(pauseStatus); }
    void Quitting() override { loop_.PostQuitting(); }

    Event<const Vec2&>& OnPointerMove() { return pointerMove_; }

  private:
    FrameLoop& loop_;
    Event<const Vec2&> pointerMove_;
};

}  // namespace rr
