/*
 * Splits one key-value interface over two stores: the keys in keys_ are read and written in
 * through_, all others in memory_. Side makes that choice for every single-key call, so a key has
 * one home for the life of the object. CopyFrom seeds the memory side, Transaction spans both
 * sides and Keys merges them.
 */
#include "engine/PassThroughKeyValueStore.h"

#include <algorithm>
#include <utility>

namespace rr {

namespace {

// Thrown inside the memory's transaction when the other store's commit failed, so that the
// memory takes its writes back too.
struct CommitRefused {};

}  // namespace

PassThroughKeyValueStore::PassThroughKeyValueStore(IKeyValueStore& through,
                                                   std::set<std::string, std::less<>> keys)
    : through_(through), keys_(std::move(keys)) {}

void PassThroughKeyValueStore::CopyFrom(const IKeyValueStore& source,
                                        const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        // A copy of a named key would never be read, since Side sends its reads to through_, and
        // Keys could list it twice.
        if (PassesThrough(key))
            continue;
        switch (source.KindOf(key)) {
            // Nothing is erased here: a key the source lacks keeps whatever value memory already
            // had.
            case StoredKind::Missing:
                break;
            case StoredKind::Integer:
                memory_.SetInt(key, source.GetInt(key));
                break;
            // A value of kind Other is taken as GetString gives it, so it is held here as text.
            case StoredKind::Text:
            case StoredKind::Other:
                memory_.SetString(key, source.GetString(key));
                break;
        }
    }
}

IKeyValueStore& PassThroughKeyValueStore::Side(std::string_view key) {
    return PassesThrough(key) ? through_ : static_cast<IKeyValueStore&>(memory_);
}

const IKeyValueStore& PassThroughKeyValueStore::Side(std::string_view key) const {
    return PassesThrough(key) ? through_ : static_cast<const IKeyValueStore&>(memory_);
}

bool PassThroughKeyValueStore::HasKey(std::string_view key) const {
    return Side(key).HasKey(key);
}

StoredKind PassThroughKeyValueStore::KindOf(std::string_view key) const {
    return Side(key).KindOf(key);
}

std::int32_t PassThroughKeyValueStore::GetInt(std::string_view key, std::int32_t fallback) const {
    return Side(key).GetInt(key, fallback);
}

void PassThroughKeyValueStore::SetInt(std::string_view key, std::int32_t value) {
    Side(key).SetInt(key, value);
}

std::string PassThroughKeyValueStore::GetString(std::string_view key,
                                                std::string_view fallback) const {
    return Side(key).GetString(key, fallback);
}

void PassThroughKeyValueStore::SetString(std::string_view key, std::string_view value) {
    Side(key).SetString(key, value);
}

void PassThroughKeyValueStore::DeleteKey(std::string_view key) {
    Side(key).DeleteKey(key);
}

bool PassThroughKeyValueStore::Transaction(const std::function<void()>& fn) {
    try {
        // fn runs once, inside both transactions. A false from through_ becomes an exception
        // because memory has to see its own transaction fail to undo its writes. Only
        // CommitRefused turns into false here; another exception that gets this far goes on to the
        // caller.
        return memory_.Transaction([this, &fn] {
            if (!through_.Transaction(fn))
                throw CommitRefused{};
        });
    } catch (const CommitRefused&) {
        return false;
    }
}

std::vector<std::string> PassThroughKeyValueStore::Keys() const {
    std::vector<std::string> keys = memory_.Keys();
    // keys_ names what may pass through, so only those present in through_ are listed.
    for (const std::string& key : keys_)
        if (through_.HasKey(key))
            keys.push_back(key);
    // The named keys were appended after memory's, so the merged list needs sorting.
    std::sort(keys.begin(), keys.end());
    return keys;
}

}  // namespace rr
