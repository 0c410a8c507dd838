#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/IKeyValueStore.h"

namespace rr {

// A store that lives only as long as the process, for tests and headless runs.
class MemoryKeyValueStore final : public IKeyValueStore {
  public:
    bool HasKey(std::string_view key) const override;
    StoredKind KindOf(std::string_view key) const override;
    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const override;
    void SetInt(std::string_view key, std::int32_t value) override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    bool Transaction(const std::function<void()>& fn) override;
    std::vector<std::string> Keys() const override;

  private:
    using Value = std::variant<std::int32_t, std::string>;

    // The value a key had before a write inside a transaction, so a failed
    // transaction can put every key back in reverse order of its writes.
    struct UndoEntry {
        std::string key;
        bool existed = false;
        Value previous;
    };

    // Writes an integer, a text or (with neither) removes the key. A text is copied into
    // the memory of the one it replaces.
    void Write(std::string_view key, const std::int32_t* number, const std::string_view* text);
    void Remember(std::string_view key, const Value* previous);
    void UndoTo(std::size_t mark);

    std::map<std::string, Value, std::less<>> values_;
    // The first undoCount_ entries are the current transaction's. Entries past them are kept
    // with their memory, so the next transaction of about the same writes needs no heap.
    std::vector<UndoEntry> undo_;
    std::size_t undoCount_ = 0;
    int depth_ = 0;
};

}  // namespace rr
