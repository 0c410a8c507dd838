#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/TweenData.h"
#include "platform/BlockPool.h"
#include "platform/ITweenService.h"

namespace rr {

// Runs every tween once per frame when the frame loop calls Update.
class TweenService final : public ITweenService {
  public:
    TweenService();

    Tween ScaleTo(SceneNode& node, const Vec3& to, float duration, const TweenEase& ease) override;
    Tween ScaleFromTo(SceneNode& node, const Vec3& from, const Vec3& to, float duration,
                      const TweenEase& ease) override;
    Tween FloatFromTo(std::function<void(float)> setter, float from, float to, float duration,
                      const TweenEase& ease) override;
    TweenSequence CreateSequence() override;

    // Advances every running tween by deltaTime seconds. Tweens made during the update first
    // move on the next one.
    void Update(float deltaTime);

    // Stops the tweens of destroyed nodes. The frame loop calls it before the scene graph
    // frees those nodes, so no tween ever writes to freed memory.
    void ReleaseDestroyedTargets();

    // Tweens and sequences still running on their own (not counting sequence members).
    std::size_t ActiveCount() const;

  private:
    Tween Start(std::shared_ptr<TweenData> tween);
    void Compact();
    template <typename... Args>
    std::shared_ptr<TweenData> Make(Args&&... args);

    // The memory of the tweens: a capture, a kill or a pickup starts a few, and none of them
    // reaches the heap once the game has had as many at once before.
    std::shared_ptr<BlockPool> blocks_;
    std::vector<std::shared_ptr<TweenData>> tweens_;
};

}  // namespace rr
