#pragma once

#include "pool/MonoPool.h"
#include "ui/FloatingTextMono.h"

namespace rr {

// A fixed set of floating texts placed by the designer (AddSceneObject). It never makes new
// texts: when every text is in the field, the oldest one is taken back and handed out again.
class FloatingTextPool final : public MonoPool<FloatingTextMono> {
  public:
    explicit FloatingTextPool(SceneNode* parent);

    // The base Init, then gives every queued text this pool's AddToPool as its way back.
    void Init() override;
    // Hides the text before the base return.
    void AddToPool(FloatingTextMono* item) override;
    // Recycles the oldest text in the field when the queue is empty.
    void GenerateExtraItems() override;
};

}  // namespace rr
