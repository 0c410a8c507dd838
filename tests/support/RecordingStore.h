#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/MemoryKeyValueStore.h"

namespace rr {

// An in-memory store that records the keys written, in order, and can be told to
// fail the n-th write from now on, as a full disk would, or to refuse every commit, as a save
// file that cannot be written does.
class RecordingStore final : public IKeyValueStore {
  public:
    bool HasKey(std::string_view key) const override { return inner.HasKey(key); }
    StoredKind KindOf(std::string_view key) const override { return inner.KindOf(key); }
    std::int32_t GetInt(std::string_view key, std::int32_t fallback) const override {
        return inner.GetInt(key, fallback);
    }
    void SetInt(std::string_view key, std::int32_t value) override {
        Record(key);
        inner.SetInt(key, value);
    }
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        return inner.GetString(key, fallback);
    }
    void SetString(std::string_view key, std::string_view value) override {
        Record(key);
        inner.SetString(key, value);
    }
    void DeleteKey(std::string_view key) override {
        Record(key);
        inner.DeleteKey(key);
    }
    bool Transaction(const std::function<void()>& fn) override {
        if (!refuseCommits)
            return inner.Transaction(fn);
        // The writes are made and then taken back, as by a commit the disk refuses.
        struct Refused {};
        try {
            inner.Transaction([&] {
                fn();
                throw Refused{};
            });
        } catch (const Refused&) {
        }
        return false;
    }
    std::vector<std::string> Keys() const override { return inner.Keys(); }

    // 1 fails the next write; 0 never fails.
    int failAtWrite = 0;
    // While set, every transaction keeps nothing and says false.
    bool refuseCommits = false;
    std::vector<std::string> written;
    MemoryKeyValueStore inner;

  private:
    void Record(std::string_view key) {
        if (failAtWrite > 0 && --failAtWrite == 0)
            throw std::runtime_error("disk full");
        written.emplace_back(key);
    }
};

}  // namespace rr
