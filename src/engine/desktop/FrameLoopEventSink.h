#pragma once

#include "engine/FrameLoop.h"
#include "engine/desktop/IWindowEventSink.h"

namespace rr {

// Queues the window's events into the frame loop, which delivers them at the start of the
// next frame. The game reads presses and releases only, so pointer moves end here.
class FrameLoopEventSink final : public IWindowEventSink {
  public:
    explicit FrameLoopEventSink(FrameLoop& loop) : loop_(loop) {}

    void PointerDown(PointerId pointer, const Vec2& position) override {
        loop_.PostPointerDown(position, pointer);
    }
    void PointerUp(PointerId pointer, const Vec2& position) override {
        loop_.PostPointerUp(position, pointer);
    }
    void PointerMove(PointerId, const Vec2&) override {}
    void FocusChanged(bool hasFocus) override { loop_.PostFocusChanged(hasFocus); }
    void Paused(bool pauseStatus) override { loop_.PostPaused(pauseStatus); }
    void Quitting() override { loop_.PostQuitting(); }
    void Back() override { loop_.PostBack(); }

  private:
    FrameLoop& loop_;
};

}  // namespace rr
