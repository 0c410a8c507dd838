/*
 * Keeps a list of callbacks for each stream and lets them subscribe and unsubscribe even while
 * that stream runs. During a run new entries wait in a second list and removed ones are only
 * marked; Settle applies both once the outermost run ends. The lists live in a shared State that
 * subscriptions hold weakly, so ending one after this object is gone does nothing.
 */
#include "engine/UpdateStreams.h"

#include <algorithm>

namespace rr {

namespace {

std::size_t IndexOf(UpdateStream stream) {
    return static_cast<std::size_t>(stream);
}

}  // namespace

UpdateStreams::UpdateStreams() : state_(std::make_shared<State>()) {}

Subscription UpdateStreams::Subscribe(UpdateStream stream, std::function<void()> fn) {
    Stream& s = state_->streams[IndexOf(stream)];
    const std::uint64_t id = state_->nextId++;
    Entry entry{id, std::move(fn), false};
    if (s.runDepth > 0) {
        s.added.push_back(std::move(entry));
    } else {
        s.entries.push_back(std::move(entry));
    }
    std::weak_ptr<State> weak = state_;
    return Subscription([weak, stream, id] {
        if (auto state = weak.lock())
            Remove(*state, stream, id);
    });
}

void UpdateStreams::Run(UpdateStream stream) {
    Stream& s = state_->streams[IndexOf(stream)];
    // A depth and not a flag, because a callback may run the same stream again; the inner run must
    // not settle the list the outer one is still walking.
    ++s.runDepth;
    // Entries are never moved while a run is under way: additions wait in `added` and
    // removals only mark, so indexing stays valid through every callback.
    const std::size_t count = s.entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!s.entries[i].removed)
            s.entries[i].fn();
    }
    --s.runDepth;
    if (s.runDepth == 0)
        Settle(s);
}

std::size_t UpdateStreams::SubscriberCount(UpdateStream stream) const {
    const Stream& s = state_->streams[IndexOf(stream)];
    std::size_t n = 0;
    for (const auto& e : s.entries)
        n += e.removed ? 0 : 1;
    for (const auto& e : s.added)
        n += e.removed ? 0 : 1;
    return n;
}

void UpdateStreams::Remove(State& state, UpdateStream stream, std::uint64_t id) {
    Stream& s = state.streams[IndexOf(stream)];
    // Both lists are searched, as an entry subscribed during the present run is still in the
    // second one.
    for (auto* list : {&s.entries, &s.added}) {
        for (auto& e : *list) {
            if (e.id == id && !e.removed) {
                e.removed = true;
                s.hasRemoved = true;
            }
        }
    }
    if (s.runDepth == 0)
        Settle(s);
}

void UpdateStreams::Settle(Stream& s) {
    // Erasing comes before appending, so an entry added and removed within one run never reaches
    // the main list.
    if (s.hasRemoved) {
        auto dead = [](const Entry& e) { return e.removed; };
        s.entries.erase(std::remove_if(s.entries.begin(), s.entries.end(), dead), s.entries.end());
        s.added.erase(std::remove_if(s.added.begin(), s.added.end(), dead), s.added.end());
        s.hasRemoved = false;
    }
    for (auto& e : s.added)
        s.entries.push_back(std::move(e));
    s.added.clear();
}

}  // namespace rr
