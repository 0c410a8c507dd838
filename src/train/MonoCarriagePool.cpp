#include "train/MonoCarriagePool.h"

#include "platform/SceneNode.h"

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
        item->transform()->SetParent(parent_, true);
        item->transform()->SetLocalPosition(Vec3(0.0f));
        item->transform()->SetActive(false);
    }
}

void MonoCarriagePool::GenerateExtraItems() {
    for (std::int32_t i = 0; i < generateCount; ++i) {
        MonoTrainCarriage* item =
            nextSpare_ < spares_.size() ? spares_[nextSpare_++] : MakeRoomedItem();
        if (item != nullptr)
            pool.push_back(item);
    }
    for (MonoTrainCarriage* item : pool)
        item->transform()->SetActive(false);
}

void MonoCarriagePool::MakeSpares(std::size_t count) {
    spares_.reserve(spares_.size() + count);
    for (std::size_t i = 0; i < count; ++i) {
        MonoTrainCarriage* item = MakeRoomedItem();
        if (item == nullptr)
            return;
        item->transform()->SetActive(false);
        spares_.push_back(item);
    }
}

MonoTrainCarriage* MonoCarriagePool::MakeRoomedItem() {
    MonoTrainCarriage* item = MakeItem();
    if (item == nullptr)
        return nullptr;
    // In play the carriage hangs under the scene root, and the camera's anchor may come
    // under it.
    SceneNode* node = item->transform();
    node->ReserveChildren(1);
    if (SceneNode* root = node->SceneRoot())
        root->ReserveChildren(1);
    return item;
}

}  // namespace rr
