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
    return value != nullptr ? *value : fallback;
}

void MemoryKeyValueStore::SetInt(std::string_view key, std::int32_t value) {
    Write(key, Value(value));
}

std::string MemoryKeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end())
        return std::string(fallback);
    const auto* value = std::get_if<std::string>(&it->second);
    return value != nullptr ? *value : std::string(fallback);
}

void MemoryKeyValueStore::SetString(std::string_view key, std::string_view value) {
    Write(key, Value(std::string(value)));
}

void MemoryKeyValueStore::DeleteKey(std::string_view key) {
    Write(key, std::nullopt);
}

bool MemoryKeyValueStore::Transaction(const std::function<void()>& fn) {
    const std::size_t mark = undo_.size();
    ++depth_;
    try {
        fn();
    } catch (...) {
        UndoTo(mark);
        --depth_;
        throw;
    }
    --depth_;
    if (depth_ == 0)
        undo_.clear();
    return true;
}

std::vector<std::string> MemoryKeyValueStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& entry : values_)
        keys.push_back(entry.first);
    return keys;
}

void MemoryKeyValueStore::Write(std::string_view key, std::optional<Value> value) {
    auto it = values_.find(key);
    if (depth_ > 0) {
        std::optional<Value> previous;
        if (it != values_.end())
            previous = it->second;
        undo_.push_back({std::string(key), std::move(previous)});
    }
    if (!value) {
        if (it != values_.end())
            values_.erase(it);
        return;
    }
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(*value));
    } else {
        it->second = std::move(*value);
    }
}

void MemoryKeyValueStore::UndoTo(std::size_t mark) {
    while (undo_.size() > mark) {
        UndoEntry& entry = undo_.back();
        if (entry.previous) {
            values_.insert_or_assign(entry.key, std::move(*entry.previous));
        } else {
            values_.erase(entry.key);
        }
        undo_.pop_back();
    }
}

}  // namespace rr
