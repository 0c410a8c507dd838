#include "train/MonoCarriagePool.h"

#include <algorithm>
#include <utility>

#include "platform/SceneNode.h"
#include "train/MonoTrainCarriage.h"

namespace rr {

MonoCarriagePool::MonoCarriagePool(CarriageMaker carriageTemplate, SceneNode* parent_)
    : _template(std::move(carriageTemplate)), parent(parent_) {}

MonoCarriagePool::~MonoCarriagePool() = default;

void MonoCarriagePool::Init() {
    _objectsInField.clear();
}

void MonoCarriagePool::Adopt(std::unique_ptr<MonoTrainCarriage> item) {
    if (!item) {
        return;
    }
    pool.push_back(item.get());
    _owned.push_back(std::move(item));
}

MonoTrainCarriage* MonoCarriagePool::GetFromPool() {
    if (static_cast<std::int32_t>(pool.size()) < minPoolSize) {
        GenerateExtraItems();
    }
    if (pool.empty()) {
        return nullptr;
    }
    MonoTrainCarriage* item = pool.front();
    pool.pop_front();
    item->transform()->SetParent(nullptr, true);
    _objectsInField.push_back(item);
    return item;
}

void MonoCarriagePool::AddToPool(MonoTrainCarriage* item) {
    if (item == nullptr) {
        return;
    }
    // A second return of an object already waiting would hand it out twice later.
    if (std::find(pool.begin(), pool.end(), item) != pool.end()) {
        return;
    }
    pool.push_back(item);
    item->transform()->SetParent(parent, true);
    const auto it = std::find(_objectsInField.begin(), _objectsInField.end(), item);
    if (it != _objectsInField.end()) {
        _objectsInField.erase(it);
    }
}

void MonoCarriagePool::ResetPool() {
    while (!_objectsInField.empty()) {
        AddToPool(_objectsInField.back());
    }
}

void MonoCarriagePool::GenerateExtraItems() {
    if (!_template) {
        return;
    }
    for (std::int32_t i = 0; i < generateCount; ++i) {
        Adopt(_template(parent));
    }
}

}  // namespace rr
