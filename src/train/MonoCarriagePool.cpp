#include "train/MonoCarriagePool.h"

namespace rr {

MonoTrainCarriage* MonoCarriagePool::GetFromPool() {
    MonoTrainCarriage* item = MonoPool::GetFromPool();
    if (item != nullptr) {
        item->transform()->SetParent(nullptr, true);
        item->transform()->SetActive(true);
    }
    return item;
}

void MonoCarriagePool::AddToPool(MonoTrainCarriage* item) {
    if (ReturnToQueue(item)) {
        // A returned carriage would otherwise stay drawn where it left the train, and the
        // train would drive through it: it waits hidden at the pool's own origin.
        item->transform()->SetParent(parent, true);
        item->transform()->SetLocalPosition(Vec3(0.0f));
        item->transform()->SetActive(false);
    }
}

void MonoCarriagePool::GenerateExtraItems() {
    MonoPool::GenerateExtraItems();
    for (MonoTrainCarriage* item : pool)
        item->transform()->SetActive(false);
}

}  // namespace rr
