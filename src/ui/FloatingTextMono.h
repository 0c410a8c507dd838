#pragma once

#include <functional>
#include <string>

#include "platform/Subscription.h"
#include "platform/Vec.h"

namespace rr {

class ITime;
class IUpdateStreams;
class SceneNode;
class TextLook;

// A number that rises from a zombie when it is hit or dies, fades over the second half of its
// rise and hands itself back to its pool at the top. It moves itself on the scene-component
// stream. Its opacity is the alpha of its world text.
class FloatingTextMono {
  public:
    using SetToPool = std::function<void(FloatingTextMono*)>;

    // rt is the text's own node; its local y under the pool's node is the height it rises in.
    FloatingTextMono(SceneNode& rt, TextLook& damageText, float floatingSpeed,
                     IUpdateStreams& streams, ITime& time);
    FloatingTextMono(const FloatingTextMono&) = delete;
    FloatingTextMono& operator=(const FloatingTextMono&) = delete;

    void Init(SetToPool setToPool);
    void Activate(const std::string& val, const Vec3& startPose);
    void Deactivate();

    SceneNode* transform() const { return rt_; }
    TextLook* DamageText() const { return damageText_; }
    bool IsActive() const { return isActive_; }
    float Opacity() const;

    // Rise speed in units of the pool node's space per second.
    float floatingSpeed;

  private:
    void Update();
    void SetOpacity(float opacity);

    SceneNode* rt_;
    TextLook* damageText_;
    ITime& time_;
    bool isActive_ = false;
    SetToPool setToPool_;
    float startY_ = 0.0f;
    float endY_ = 0.0f;
    float halfPose_ = 0.0f;
    SubscriptionBag subscriptions_;
};

}  // namespace rr
