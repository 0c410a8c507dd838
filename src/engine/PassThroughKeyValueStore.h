#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/MemoryKeyValueStore.h"
#include "platform/IKeyValueStore.h"

namespace rr {

// A store in memory that hands a few named keys through to another store, for a game that must
// leave the player's save as it is but for those keys (a replayed level keeps its records and
// nothing else). Every other key lives and dies with this store.
class PassThroughKeyValueStore final : public IKeyValueStore {
  public:
    PassThroughKeyValueStore(IKeyValueStore& through, std::set<std::string, std::less<>> keys);

    // The keys held in memory start as a copy of these keys of the other store, where it has
    // them; later writes to either side stay apart.
    void CopyFrom(const IKeyValueStore& source, const std::vector<std::string>& keys);

    bool HasKey(std::string_view key) const override;
    StoredKind KindOf(std::string_view key) const override;
    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const override;
    void SetInt(std::string_view key, std::int32_t value) override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    // The writes of both sides land together or not at all: the other store commits inside the
    // memory's transaction, which is taken back when that commit fails.
    bool Transaction(const std::function<void()>& fn) override;
    std::vector<std::string> Keys() const override;

  private:
    bool PassesThrough(std::string_view key) const { return keys_.count(key) > 0; }
    IKeyValueStore& Side(std::string_view key);
    const IKeyValueStore& Side(std::string_view key) const;

    IKeyValueStore& through_;
    std::set<std::string, std::less<>> keys_;
    MemoryKeyValueStore memory_;
};

}  // namespace rr
