#include "train/MonoCarriagePool.h"

namespace rr {

MonoTrainCarriage* MonoCarriagePool::GetFromPool() {
    MonoTrainCarriage* item = MonoPool::GetFromPool();
    if (item != nullptr) {
        item->transform()->SetParent(nullptr, true);
    }
    return item;
}

void MonoCarriagePool::AddToPool(MonoTrainCarriage* item) {
    if (ReturnToQueue(item)) {
        item->transform()->SetParent(parent, true);
    }
}

}  // namespace rr
