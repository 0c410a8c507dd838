/*
 * Loads and saves values in a key-value store so that a bad value is reported instead of used.
 * Both loaders ask the store for a value's kind before fetching it, then test the content, and
 * return nothing at the first failed test. A missing key ends there quietly, while other failures
 * pass through KeepCorrupt, which moves the older copies down, copies the bad value and logs the
 * reason. The value under the key itself stays in place, so it is found again on the next load
 * unless a save replaces it.
 */
#include "platform/StoredJson.h"

#include <fmt/format.h>

#include "platform/BoundedJsonReader.h"

namespace rr {

namespace {

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// Load asks for this name only after a mismatch, which Kind::Any cannot produce, so two names are
// enough.
const char* KindName(StoredJson::Kind kind) {
    return kind == StoredJson::Kind::Array ? "an array" : "an object";
}

}  // namespace

// For the key "slot", 0 gives "slot.corrupt" and 2 gives "slot.corrupt.2".
std::string StoredJson::CopyKey(std::string_view key, int n) {
    return n > 0 ? fmt::format("{}.corrupt.{}", key, n) : fmt::format("{}.corrupt", key);
}

std::optional<Json> StoredJson::Load(IKeyValueStore& store, std::string_view key, ILog& log,
                                     Kind kind) {
    const StoredKind stored = store.KindOf(key);
    if (stored == StoredKind::Missing)
        return std::nullopt;
    if (stored != StoredKind::Text) {
        KeepCorrupt(store, key, log, "it is not a text");
        return std::nullopt;
    }
    const std::string text = store.GetString(key);
    // The game never writes an empty text or null: it removes a key it has nothing for. Such
    // a value is damage like any other unreadable text, and is kept aside the same way.
    if (IsBlank(text)) {
        KeepCorrupt(store, key, log, text.empty() ? "it is an empty text" : "it is a blank text");
        return std::nullopt;
    }
    Json json;
    try {
        json = BoundedJsonReader::Parse(text);
    } catch (const Json::exception& e) {
        const std::string member = BoundedJsonReader::FaultPath(text);
        KeepCorrupt(store, key, log,
                    member.empty() ? std::string(e.what())
                                   : fmt::format("member \"{}\": {}", member, e.what()));
        return std::nullopt;
    } catch (const JsonBoundsError& e) {
        KeepCorrupt(store, key, log, e.what());
        return std::nullopt;
    }
    // The text null parses without an error, and Kind::Any would let it through the test below.
    if (json.is_null()) {
        KeepCorrupt(store, key, log, "it is null");
        return std::nullopt;
    }
    const bool fits = kind == Kind::Any || (kind == Kind::Object && json.is_object()) ||
                      (kind == Kind::Array && json.is_array());
    if (!fits) {
        KeepCorrupt(store, key, log,
                    fmt::format("it is {}, expected {}", json.type_name(), KindName(kind)));
        return std::nullopt;
    }
    return json;
}

std::string StoredJson::ToText(const Json& json) {
    // The -1 keeps the text on one line without indentation, and false leaves non-ASCII characters
    // unescaped.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void StoredJson::Save(IKeyValueStore& store, std::string_view key, const Json& json) {
    store.SetString(key, ToText(json));
}

std::optional<std::int32_t> StoredJson::LoadInt(IKeyValueStore& store, std::string_view key,
                                                ILog& log, std::int32_t min, std::int32_t max) {
    // Only an integer leaves this switch, so GetInt below is never called on another kind.
    switch (store.KindOf(key)) {
        case StoredKind::Missing:
            return std::nullopt;
        case StoredKind::Integer:
            break;
        case StoredKind::Text:
            KeepCorrupt(store, key, log,
                        fmt::format("it is the text \"{}\", expected a whole number",
                                    store.GetString(key)));
            return std::nullopt;
        case StoredKind::Other:
            KeepCorrupt(store, key, log,
                        fmt::format("it is {}, expected a whole number from {} to {}",
                                    store.GetString(key), min, max));
            return std::nullopt;
    }
    const std::int32_t value = store.GetInt(key);
    // Both ends are allowed and nothing is clamped: with a range of 0 to 5, 5 is returned and 6 is
    // corrupt.
    if (value < min || value > max) {
        KeepCorrupt(
            store, key, log,
            fmt::format("it is {}, expected a whole number from {} to {}", value, min, max));
        return std::nullopt;
    }
    return value;
}

namespace {

// The value under from written under to, of the same kind; a missing one removes to.
void CopyValue(IKeyValueStore& store, std::string_view from, std::string_view to) {
    switch (store.KindOf(from)) {
        case StoredKind::Missing:
            // Without this, a gap among the copies would leave a stale value under to.
            store.DeleteKey(to);
            break;
        case StoredKind::Integer:
            store.SetInt(to, store.GetInt(from));
            break;
        case StoredKind::Text:
        case StoredKind::Other:
            store.SetString(to, store.GetString(from));
            break;
    }
}

// Kinds are compared before contents, so the integer 5 and the text "5" differ, and two missing
// keys do not count as equal.
bool SameValue(const IKeyValueStore& store, std::string_view a, std::string_view b) {
    const StoredKind kind = store.KindOf(a);
    if (kind == StoredKind::Missing || kind != store.KindOf(b))
        return false;
    if (kind == StoredKind::Integer)
        return store.GetInt(a) == store.GetInt(b);
    return store.GetString(a) == store.GetString(b);
}

}  // namespace

void StoredJson::KeepCorrupt(IKeyValueStore& store, std::string_view key, ILog& log,
                             std::string_view reason) {
    const std::string newest = CopyKey(key, 0);
    if (!SameValue(store, key, newest)) {
        // All moves land together, so a kill halfway never leaves two copies of one value
        // in place of an older one.
        store.Transaction([&] {
            // Runs from the oldest copy down: "corrupt.1" goes to "corrupt.2", then "corrupt" to
            // "corrupt.1". The other direction would overwrite "corrupt.1" before it had moved.
            for (int n = kKeptCopies - 1; n > 0; --n)
                CopyValue(store, CopyKey(key, n - 1), CopyKey(key, n));
            CopyValue(store, key, newest);
        });
    }
    // Logged even when the newest copy already held this value and nothing was moved.
    log.Error(fmt::format("Stored value \"{}\" cannot be read ({}); kept a copy under \"{}\"", key,
                          reason, newest));
}

}  // namespace rr
