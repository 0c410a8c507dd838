#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace rr {

// A handle to one subscription. Disposing it unsubscribes; dropping it without
// disposing keeps the subscription for the life of the event, which is what
// scene-long services want.
class Subscription {
  public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe)
        : unsubscribe_(std::move(unsubscribe)) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept : unsubscribe_(std::move(other.unsubscribe_)) {
        other.unsubscribe_ = nullptr;
    }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            unsubscribe_ = std::move(other.unsubscribe_);
            other.unsubscribe_ = nullptr;
        }
        return *this;
    }

    void Dispose() {
        if (unsubscribe_) {
            auto fn = std::move(unsubscribe_);
            unsubscribe_ = nullptr;
            fn();
        }
    }

    bool Active() const { return static_cast<bool>(unsubscribe_); }

  private:
    std::function<void()> unsubscribe_;
};

// Holds subscriptions for as long as its owner lives and disposes them all with it.
class SubscriptionBag {
  public:
    SubscriptionBag() = default;
    SubscriptionBag(const SubscriptionBag&) = delete;
    SubscriptionBag& operator=(const SubscriptionBag&) = delete;
    ~SubscriptionBag() { Dispose(); }

    void Add(Subscription subscription) { items_.push_back(std::move(subscription)); }

    void Dispose() {
        for (auto& item : items_)
            item.Dispose();
        items_.clear();
    }

    std::size_t Size() const { return items_.size(); }

  private:
    std::vector<Subscription> items_;
};

}  // namespace rr
