/*
 * Keeps integers and texts in one ordered map and rolls failed transactions back from an undo log.
 * SetInt, SetString and DeleteKey all go through Write, which has Remember record the key's old
 * value first while a transaction is open. When the function given to Transaction throws, UndoTo
 * takes the records back and the exception goes on to the caller.
 */
#include "engine/MemoryKeyValueStore.h"

#include <utility>

namespace rr {

bool MemoryKeyValueStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

StoredKind MemoryKeyValueStore::KindOf(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end())
        return StoredKind::Missing;
    return std::holds_alternative<std::int32_t>(it->second) ? StoredKind::Integer
                                                            : StoredKind::Text;
}

std::int32_t MemoryKeyValueStore::GetInt(std::string_view key, std::int32_t fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end())
        return fallback;
    const auto* value = std::get_if<std::int32_t>(&it->second);
    // A key that holds a text gives the fallback too; nothing is converted between the kinds.
    return value != nullptr ? *value : fallback;
}

void MemoryKeyValueStore::SetInt(std::string_view key, std::int32_t value) {
    Write(key, &value, nullptr);
}

std::string MemoryKeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end())
        return std::string(fallback);
    const auto* value = std::get_if<std::string>(&it->second);
    return value != nullptr ? *value : std::string(fallback);
}

void MemoryKeyValueStore::SetString(std::string_view key, std::string_view value) {
    Write(key, nullptr, &value);
}

void MemoryKeyValueStore::DeleteKey(std::string_view key) {
    Write(key, nullptr, nullptr);
}

bool MemoryKeyValueStore::Transaction(const std::function<void()>& fn) {
    // Marks where this transaction's records begin, so a nested one that fails undoes only its own
    // writes: with 3 outer records and 2 inner ones, UndoTo(3) takes back just the 2.
    const std::size_t mark = undoCount_;
    ++depth_;
    try {
        fn();
    } catch (...) {
        UndoTo(mark);
        --depth_;
        throw;
    }
    --depth_;
    // An inner success keeps its records, since an outer transaction that fails later must undo
    // those writes as well.
    if (depth_ == 0)
        undoCount_ = 0;
    return true;
}

std::vector<std::string> MemoryKeyValueStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& entry : values_)
        keys.push_back(entry.first);
    return keys;
}

namespace {

// value becomes a copy of the integer or text, reusing the memory of a text it holds.
void Assign(std::variant<std::int32_t, std::string>& value, const std::int32_t* number,
            const std::string_view* text) {
    if (number != nullptr) {
        value = *number;
    } else if (auto* held = std::get_if<std::string>(&value)) {
        held->assign(text->data(), text->size());
    } else {
        value = std::string(*text);
    }
}

}  // namespace

void MemoryKeyValueStore::Remember(std::string_view key, const Value* previous) {
    if (undoCount_ == undo_.size())
        undo_.emplace_back();
    // The entry counts only once it is whole, so a copy that throws leaves no stale entry.
    UndoEntry& entry = undo_[undoCount_];
    entry.key.assign(key.data(), key.size());
    // For a key that did not exist, entry.previous may still hold an older record's value; UndoTo
    // reads it only when existed is true.
    entry.existed = previous != nullptr;
    if (const auto* number = previous ? std::get_if<std::int32_t>(previous) : nullptr) {
        Assign(entry.previous, number, nullptr);
    } else if (previous != nullptr) {
        const std::string_view text = std::get<std::string>(*previous);
        Assign(entry.previous, nullptr, &text);
    }
    ++undoCount_;
}

void MemoryKeyValueStore::Write(std::string_view key, const std::int32_t* number,
                                const std::string_view* text) {
    auto it = values_.find(key);
    if (depth_ > 0)
        Remember(key, it != values_.end() ? &it->second : nullptr);
    if (number == nullptr && text == nullptr) {
        if (it != values_.end())
            values_.erase(it);
        return;
    }
    if (it == values_.end())
        it = values_.emplace(std::string(key), Value()).first;
    Assign(it->second, number, text);
}

void MemoryKeyValueStore::UndoTo(std::size_t mark) {
    // Newest first, so a key written twice ends at its oldest value: 0 overwritten by 1 and then 2
    // left the records 0 and 1, which restore 1 and then 0.
    while (undoCount_ > mark) {
        UndoEntry& entry = undo_[--undoCount_];
        if (entry.existed) {
            const auto it = values_.find(entry.key);
            if (it == values_.end()) {
                values_.emplace(entry.key, std::move(entry.previous));
            } else {
                // The swap leaves the undone value in the entry, so a text's memory stays there
                // for reuse.
                std::swap(it->second, entry.previous);
            }
        } else {
            values_.erase(entry.key);
        }
    }
}

}  // namespace rr
