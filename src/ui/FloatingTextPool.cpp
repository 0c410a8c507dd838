/*
 * Extends the base pool so that a text is deactivated before it is queued again, whether it
 * finished its rise or was recycled early.
 */
#include "ui/FloatingTextPool.h"

namespace rr {

FloatingTextPool::FloatingTextPool(SceneNode* parent)
    : MonoPool<FloatingTextMono>(Maker(), parent) {}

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
    // With no text in the field either, there is nothing to recycle.
    if (!pool.empty() || objectsInField_.empty()) {
        return;
    }
    AddToPool(objectsInField_.front());
}

}  // namespace rr
