#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/web/IBrowserStorage.h"
#include "platform/IKeyValueStore.h"
#include "platform/ILog.h"

namespace rr {

// The game's store in a browser: every key lives in memory, and the whole store is one JSON
// object (key to integer or text) in one item of the page's storage. A browser offers no
// transaction over several items, so one item written by one call is what makes a save land
// whole or not at all. Writes stay in memory until Flush, which the page calls at the end of a
// frame that changed the store and at once when the page is hidden; a transaction is written
// when it ends, and says whether the browser kept it.
class LocalStorageKeyValueStore final : public IKeyValueStore {
  public:
    static constexpr const char* kItem = "railring.save";
    // Where an item that cannot be read is kept, so a new game does not destroy it unseen.
    static constexpr const char* kCorruptItem = "railring.save.corrupt";
    // Where a new game asked for keeps the old one.
    static constexpr const char* kBackupItem = "railring.save.bak";

    // Reads the stored item. One that cannot be read is logged, copied to kCorruptItem and
    // left out: the store starts empty, so the game starts a new one.
    LocalStorageKeyValueStore(IBrowserStorage& storage, ILog& log);

    bool HasKey(std::string_view key) const override;
    StoredKind KindOf(std::string_view key) const override;
    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const override;
    void SetInt(std::string_view key, std::int32_t value) override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    bool Transaction(const std::function<void()>& fn) override;
    std::vector<std::string> Keys() const override;

    // Whether anything changed since the last write that the browser kept.
    bool Changed() const { return changed_; }
    // Writes the whole store as one item when it changed; nothing inside a transaction. A
    // refusal is logged once, then the game plays on and later flushes try again quietly.
    // Returns false when the browser refused.
    bool Flush();

    // The whole store as the JSON text that is written to the item.
    std::string Serialize() const;

  private:
    using Value = std::variant<std::int32_t, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    // The values a stored text holds, or nothing and why it cannot be read.
    static std::optional<Values> Parse(const std::string& text, std::string& why);
    void Load();
    void Write(std::string_view key, std::optional<Value> value);

    IBrowserStorage& storage_;
    ILog& log_;
    Values values_;
    // The values as they were when each running transaction began, outermost first.
    std::vector<Values> before_;
    bool changed_ = false;
    bool refused_ = false;
};

}  // namespace rr
