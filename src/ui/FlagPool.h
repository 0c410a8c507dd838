#pragma once

#include <utility>

#include "pool/MonoPool.h"
#include "ui/CaptureFlagMono.h"

namespace rr {

// The capture flags, made from the flag template as they are needed.
class FlagPool final : public MonoPool<CaptureFlagMono> {
  public:
    FlagPool(Maker templateObject, SceneNode* parent)
        : MonoPool<CaptureFlagMono>(std::move(templateObject), parent) {}
};

}  // namespace rr
