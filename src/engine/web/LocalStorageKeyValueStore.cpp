/*
 * Keeps a whole save in memory as a map of 32-bit integers and texts, and stores it as one JSON
 * object under a single storage item. The constructor loads that item once; from then on reads and
 * writes touch only the map, and Write marks it changed. Flush turns the full map into text and
 * hands it to the storage, either when called directly or at the end of an outermost Transaction.
 * The stack of earlier maps in before_ serves both to roll back and to hold Flush off while a
 * transaction runs.
 */
#include "engine/web/LocalStorageKeyValueStore.h"

#include <limits>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace rr {

LocalStorageKeyValueStore::LocalStorageKeyValueStore(IBrowserStorage& storage, ILog& log)
    : storage_(storage), log_(log) {
    Load();
}

// A missing item leaves the store empty without a log entry. An unreadable one also leaves it
// empty, but is logged as an error.
void LocalStorageKeyValueStore::Load() {
    const std::optional<std::string> text = storage_.GetItem(kItem);
    if (!text)
        return;
    std::string why;
    if (std::optional<Values> values = Parse(*text, why)) {
        values_ = std::move(*values);
        return;
    }
    std::string error;
    // The copy is taken now because a later Flush replaces the text under kItem; Load itself
    // leaves that item as it was.
    const bool kept = storage_.SetItem(kCorruptItem, *text, error);
    log_.Error(kept ? fmt::format("the saved game in the browser's storage (item \"{}\") cannot be "
                                  "read: {}; it is kept as \"{}\" and a new game starts",
                                  kItem, why, kCorruptItem)
                    : fmt::format("the saved game in the browser's storage (item \"{}\") cannot be "
                                  "read: {}; a copy could not be kept ({}) and a new game starts",
                                  kItem, why, error));
}

// Accepts all or nothing: one unsuitable value refuses the whole text, so a save is never loaded
// in part.
std::optional<LocalStorageKeyValueStore::Values> LocalStorageKeyValueStore::Parse(
    const std::string& text, std::string& why) {
    // With exceptions turned off, malformed text gives a discarded value instead of a throw.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        why = "not JSON";
        return std::nullopt;
    }
    if (!json.is_object()) {
        why = "not a JSON object";
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            values.emplace(key, value.get<std::string>());
            continue;
        }
        // The parser reads a number without a minus sign as unsigned: 2147483647 fits, 2147483648
        // does not, and -5 takes the signed branch. A fraction such as 1.5, a boolean, null or a
        // nested value ends in the refusal below.
        if (value.is_number_integer()) {
            // Unsigned and signed readings both, so a huge unsigned number is not wrapped.
            const bool fits =
                value.is_number_unsigned()
                    ? value.get<std::uint64_t>() <=
                          static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
                    : value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                          value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
            if (fits) {
                values.emplace(key, static_cast<std::int32_t>(value.get<std::int64_t>()));
                continue;
            }
        }
        why = fmt::format("the value of \"{}\" is neither a 32-bit integer nor a text", key);
        return std::nullopt;
    }
    return values;
}

std::string LocalStorageKeyValueStore::Serialize() const {
    // Starting from an object makes an empty store write {}; a default JSON value would write
    // null, which Parse refuses.
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        if (const auto* number = std::get_if<std::int32_t>(&value))
            json[key] = *number;
        else
            json[key] = std::get<std::string>(value);
    }
    // Texts that are not UTF-8 are written with replacement characters rather than lost.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Returns true without writing when nothing has changed or a transaction is open, so a Flush
// called inside a transaction cannot store half of it.
bool LocalStorageKeyValueStore::Flush() {
    if (!changed_ || !before_.empty())
        return true;
    std::string error;
    if (!storage_.SetItem(kItem, Serialize(), error)) {
        // Only the first of a run of refusals is logged. changed_ stays true, so the next Flush
        // tries again.
        if (!refused_)
            log_.Error(
                fmt::format("the browser does not keep the saved game ({}); the game "
                            "plays on without saving",
                            error));
        refused_ = true;
        return false;
    }
    if (refused_)
        log_.Info("the browser keeps the saved game again");
    refused_ = false;
    changed_ = false;
    return true;
}

bool LocalStorageKeyValueStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

StoredKind LocalStorageKeyValueStore::KindOf(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end())
        return StoredKind::Missing;
    // An integer and a text are the two types a value can hold, so what is not an integer is a
    // text.
    return std::holds_alternative<std::int32_t>(it->second) ? StoredKind::Integer
                                                            : StoredKind::Text;
}

// Nothing is converted: a key holding the text "12" gives the fallback, just as a missing key
// does.
std::int32_t LocalStorageKeyValueStore::GetInt(std::string_view key, std::int32_t fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end())
        return fallback;
    const auto* value = std::get_if<std::int32_t>(&it->second);
    return value != nullptr ? *value : fallback;
}

void LocalStorageKeyValueStore::SetInt(std::string_view key, std::int32_t value) {
    Write(key, Value(value));
}

std::string LocalStorageKeyValueStore::GetString(std::string_view key,
                                                 std::string_view fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end())
        return std::string(fallback);
    const auto* value = std::get_if<std::string>(&it->second);
    return value != nullptr ? *value : std::string(fallback);
}

void LocalStorageKeyValueStore::SetString(std::string_view key, std::string_view value) {
    Write(key, Value(std::string(value)));
}

void LocalStorageKeyValueStore::DeleteKey(std::string_view key) {
    Write(key, std::nullopt);
}

// Runs fn against the live map, so fn sees its own writes at once. False means that the storage
// refused the save; an exception from fn is passed on after its writes are undone.
bool LocalStorageKeyValueStore::Transaction(const std::function<void()>& fn) {
    // Each level keeps the values it began with, so a failed inner transaction that its
    // caller catches takes back its own writes only.
    before_.push_back(values_);
    // Noted before fn runs, since any Write in it sets the flag.
    const bool changedBefore = changed_;
    try {
        fn();
    } catch (...) {
        values_ = std::move(before_.back());
        before_.pop_back();
        throw;
    }
    // With two levels open the size is 2: the inner one drops its copy and leaves its writes to
    // the outer one, which can still take them back.
    if (before_.size() > 1) {
        before_.pop_back();
        return true;
    }
    // The outermost transaction is a save: it is written at once, so that its result says
    // whether the browser kept it. One the browser refuses is taken back whole, as a desktop
    // commit that fails is, and the store holds the previous save again.
    Values before = std::move(before_.back());
    // The last entry must go before Flush is called, because Flush writes nothing while before_
    // holds one.
    before_.pop_back();
    if (Flush())
        return true;
    values_ = std::move(before);
    // If earlier writes were still unsaved when the transaction began, the flag goes back to true
    // and a later Flush still stores them.
    changed_ = changedBefore;
    return false;
}

std::vector<std::string> LocalStorageKeyValueStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& entry : values_)
        keys.push_back(entry.first);
    return keys;
}

// An empty optional deletes the key, while an empty text is a value like any other.
void LocalStorageKeyValueStore::Write(std::string_view key, std::optional<Value> value) {
    // Set even when the value is the same or the key to delete is absent, so the next Flush writes
    // anyway.
    changed_ = true;
    auto it = values_.find(key);
    if (!value) {
        if (it != values_.end())
            values_.erase(it);
        return;
    }
    if (it == values_.end())
        values_.emplace(std::string(key), std::move(*value));
    else
        it->second = std::move(*value);
}

}  // namespace rr
