#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

#include "platform/Subscription.h"

namespace rr {

namespace detail {

// The subscriber list shared by the events below. It is copy-on-write: a raise
// takes the list as it is and walks it, so subscribers added or removed while
// the event runs are seen from the next raise on, and raising never allocates.
template <typename Fn>
class SubscriberList {
  public:
    struct Entry {
        std::uint64_t id;
        Fn fn;
    };
    using List = std::vector<Entry>;

    std::shared_ptr<const List> Snapshot() const { return state_->list; }

    Subscription Add(Fn fn) {
        auto& state = *state_;
        auto next = std::make_shared<List>(*state.list);
        const std::uint64_t id = state.nextId++;
        next->push_back(Entry{id, std::move(fn)});
        state.list = std::move(next);
        std::weak_ptr<State> weak = state_;
        return Subscription([weak, id] {
            if (auto s = weak.lock())
                Remove(*s, id);
        });
    }

    void Clear() { state_->list = std::make_shared<const List>(); }
    bool Empty() const { return state_->list->empty(); }

    // The type of each subscriber's callable, in call order. A lambda's type names
    // the function it was written in, which tells who subscribed; tests use it to
    // check the order the composition root gives every event.
    std::vector<const std::type_info*> CallableTypes() const {
        std::vector<const std::type_info*> types;
        for (const auto& e : *state_->list)
            types.push_back(&e.fn.target_type());
        return types;
    }
    std::size_t Count() const { return state_->list->size(); }

  private:
    struct State {
        std::shared_ptr<const List> list = std::make_shared<const List>();
        std::uint64_t nextId = 1;
    };

    static void Remove(State& state, std::uint64_t id) {
        auto next = std::make_shared<List>();
        next->reserve(state.list->size());
        for (const auto& e : *state.list) {
            if (e.id != id)
                next->push_back(e);
        }
        state.list = std::move(next);
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace detail

// A multicast list of callbacks called in subscription order. A raise calls
// exactly the subscribers present when it began, so an event may be raised
// again from inside one of its own subscribers.
template <typename... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    Subscription Subscribe(Handler fn) { return list_.Add(std::move(fn)); }

    template <typename... A>
    void Raise(A&&... args) const {
        const auto snapshot = list_.Snapshot();
        for (const auto& entry : *snapshot)
            entry.fn(args...);
    }

    bool HasSubscribers() const { return !list_.Empty(); }
    std::size_t SubscriberCount() const { return list_.Count(); }
    void Clear() { list_.Clear(); }
    std::vector<const std::type_info*> SubscriberTypes() const { return list_.CallableTypes(); }

  private:
    detail::SubscriberList<Handler> list_;
};

template <typename Signature>
class PredicateEvent;

// A multicast predicate: every subscriber runs, the last one's answer counts.
template <typename R, typename... Args>
class PredicateEvent<R(Args...)> {
  public:
    using Handler = std::function<R(Args...)>;

    Subscription Subscribe(Handler fn) { return list_.Add(std::move(fn)); }

    bool HasSubscribers() const { return !list_.Empty(); }
    std::vector<const std::type_info*> SubscriberTypes() const { return list_.CallableTypes(); }

    // The last subscriber's result, or nothing when there is no subscriber.
    template <typename... A>
    std::optional<R> Invoke(A&&... args) const {
        const auto snapshot = list_.Snapshot();
        std::optional<R> result;
        for (const auto& entry : *snapshot)
            result = entry.fn(args...);
        return result;
    }

  private:
    detail::SubscriberList<Handler> list_;
};

// A value that hands itself to each new subscriber and then every change.
template <typename T>
class Observable {
  public:
    explicit Observable(T initial = T{}) : value_(std::move(initial)) {}

    const T& Value() const { return value_; }

    // Notifies only when the value changes.
    void Set(const T& value) {
        if (value_ == value)
            return;
        value_ = value;
        changed_.Raise(value_);
    }

    // Notifies even when the value is unchanged.
    void ForceSet(const T& value) {
        value_ = value;
        changed_.Raise(value_);
    }

    Subscription Subscribe(std::function<void(const T&)> fn) {
        fn(value_);
        return changed_.Subscribe(std::move(fn));
    }

  private:
    T value_;
    Event<const T&> changed_;
};

}  // namespace rr
