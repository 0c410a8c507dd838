#include "ui/FloatingTextPool.h"

namespace rr {

FloatingTextPool::FloatingTextPool(SceneNode* parent_)
    : MonoPool<FloatingTextMono>(Maker(), parent_) {}

void FloatingTextPool::Init() {
    MonoPool<FloatingTextMono>::Init();
    for (FloatingTextMono* item : pool) {
        item->Init([this](FloatingTextMono* text) { AddToPool(text); });
    }
}

void FloatingTextPool::AddToPool(FloatingTextMono* item) {
    if (item == nullptr) {
        return;
    }
    item->Deactivate();
    MonoPool<FloatingTextMono>::AddToPool(item);
}

void FloatingTextPool::GenerateExtraItems() {
    if (!pool.empty() || objectsInField.empty()) {
        return;
    }
    AddToPool(objectsInField.front());
}

}  // namespace rr
