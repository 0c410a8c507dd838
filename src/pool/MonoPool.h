#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/RingQueue.h"
#include "platform/SceneNode.h"
#include "pool/IPool.h"

namespace rr {

// The generic pool of scene objects of one kind, T being a scene component with
// `SceneNode* transform() const`. It owns every object it makes or is given and never destroys
// one while it lives. Idle objects wait in the queue; a request that finds fewer than
// minPoolSize of them first makes generateCount more from the template.
//
// A return of an object that is not handed out (already queued, or never from this pool) is
// ignored, so that a late return after a reset cannot put one object into the queue twice and
// have it handed out twice at once.
template <class T>
class MonoPool : public IPool<T*> {
  public:
    // Makes one new object as a child of the given node.
    using Maker = std::function<std::unique_ptr<T>(SceneNode* parent)>;

    ~MonoPool() override = default;
    MonoPool(const MonoPool&) = delete;
    MonoPool& operator=(const MonoPool&) = delete;

    // Starts with nothing handed out; the queue is left as it is.
    virtual void Init() { objectsInField_.clear(); }
    virtual void CreatePool() {}

    T* GetFromPool() override {
        if (static_cast<std::int32_t>(pool.size()) < minPoolSize) {
            GenerateExtraItems();
        }
        if (pool.empty()) {
            return nullptr;
        }
        T* item = pool.front();
        pool.pop_front();
        objectsInField_.push_back(item);
        return item;
    }

    void AddToPool(T* item) override {
        if (ReturnToQueue(item) && item->transform() != nullptr) {
            item->transform()->SetLocalPosition(Vec3(0.0f));
        }
    }

    virtual void GenerateExtraItems() {
        for (std::int32_t i = 0; i < generateCount; ++i) {
            if (T* item = MakeItem()) {
                pool.push_back(item);
            }
        }
    }

    void Prepare(std::size_t idle) override {
        while (pool.size() < idle) {
            const std::size_t before = pool.size();
            GenerateExtraItems();
            if (pool.size() == before)
                return;
        }
    }

    // Returns every handed-out object through the derived pool's AddToPool, the last handed
    // out first.
    void ResetPool() override {
        while (!objectsInField_.empty()) {
            T* item = objectsInField_.back();
            const std::size_t before = objectsInField_.size();
            this->AddToPool(item);
            if (objectsInField_.size() == before) {
                objectsInField_.pop_back();
            }
        }
    }

    // An object the designer put into the pool in the scene: the pool takes it over and queues it.
    void AddSceneObject(std::unique_ptr<T> item) {
        if (!item) {
            return;
        }
        owned_.push_back(std::move(item));
        objectsInField_.reserve(owned_.size());
        pool.reserve(owned_.size());
        pool.push_back(owned_.back().get());
    }

    const std::vector<T*>& ObjectsInField() const { return objectsInField_; }
    bool IsHandedOut(const T* item) const {
        return std::find(objectsInField_.begin(), objectsInField_.end(), item) !=
               objectsInField_.end();
    }
    // Every object the pool owns, idle or handed out.
    std::size_t OwnedCount() const { return owned_.size(); }
    SceneNode* Parent() const { return parent_; }

    // Idle objects, the next one to be handed out at the front. A ring, so that handing
    // objects out and taking them back does not reach the heap.
    RingQueue<T*> pool;
    std::int32_t minPoolSize = 1;
    std::int32_t generateCount = 3;
    std::int32_t poolSize = 0;

  protected:
    MonoPool(Maker templateObject, SceneNode* parent)
        : template_(std::move(templateObject)), parent_(parent) {}

    // Makes and owns a new object from the template under parent, without queueing it.
    T* MakeItem() {
        if (!template_) {
            return nullptr;
        }
        std::unique_ptr<T> made = template_(parent_);
        if (!made) {
            return nullptr;
        }
        T* item = made.get();
        owned_.push_back(std::move(made));
        // Room for every object at once in both lists, so that handing them out and taking
        // them back never reaches the heap.
        objectsInField_.reserve(owned_.size());
        pool.reserve(owned_.size());
        return item;
    }

    // Puts a handed-out object at the back of the queue and forgets it as handed out. False,
    // with nothing changed, for an object that is not handed out.
    bool ReturnToQueue(T* item) {
        auto it = std::find(objectsInField_.begin(), objectsInField_.end(), item);
        if (item == nullptr || it == objectsInField_.end()) {
            return false;
        }
        objectsInField_.erase(it);
        pool.push_back(item);
        return true;
    }

    Maker template_;
    SceneNode* parent_;
    std::vector<T*> objectsInField_;

  private:
    std::vector<std::unique_ptr<T>> owned_;
};

}  // namespace rr
