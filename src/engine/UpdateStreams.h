#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/IUpdateStreams.h"

namespace rr {

// The four update streams of a frame. The frame loop runs each stream with Run; subscribers
// run in subscription order.
class UpdateStreams final : public IUpdateStreams {
  public:
    UpdateStreams();

    // A subscriber added while its stream runs is first called on the next run. One removed
    // while its stream runs is not called again, not even later in the same run, because its
    // owner may already be gone.
    Subscription Subscribe(UpdateStream stream, std::function<void()> fn) override;

    // Calls every subscriber of the stream once. It does not allocate.
    void Run(UpdateStream stream);

    std::size_t SubscriberCount(UpdateStream stream) const;

  private:
    struct Entry {
        std::uint64_t id;
        std::function<void()> fn;
        bool removed;
    };

    struct Stream {
        std::vector<Entry> entries;
        std::vector<Entry> added;
        int runDepth = 0;
        bool hasRemoved = false;
    };

    struct State {
        std::array<Stream, 4> streams;
        std::uint64_t nextId = 1;
    };

    static void Remove(State& state, UpdateStream stream, std::uint64_t id);
    static void Settle(Stream& stream);

    std::shared_ptr<State> state_;
};

}  // namespace rr
