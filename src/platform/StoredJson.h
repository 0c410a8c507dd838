#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "platform/IKeyValueStore.h"
#include "platform/ILog.h"
#include "platform/JsonRules.h"

namespace rr {

// Loading and saving the JSON texts and whole numbers of the save slots. A value
// that cannot be read (a text that does not parse or is past the reader's bounds,
// a value of the wrong kind, a number the game cannot play) is never silently
// lost: it is logged in one line naming the key and the member, copied aside and
// treated as absent, so the game starts and the next save does not destroy the
// only copy.
//
// The copies of a key are "<key>.corrupt" (the newest), "<key>.corrupt.1" and
// "<key>.corrupt.2" (the oldest): a new copy moves the older ones down and the
// oldest of the three is dropped. The same value found again (a start that ends
// before the next save) is not copied twice.
class StoredJson {
  public:
    static constexpr int kKeptCopies = 3;

    // The name of the n-th copy of key, 0 the newest.
    static std::string CopyKey(std::string_view key, int n);

    // The JSON kind a slot's text must have.
    enum class Kind { Object, Array, Any };

    // The parsed text under key, or nothing when the key is missing or is corrupt (then
    // also logged and copied). An empty or blank text and null are corrupt too: the game
    // removes a key rather than write one of them.
    static std::optional<Json> Load(IKeyValueStore& store, std::string_view key, ILog& log,
                                    Kind kind = Kind::Object);

    // The record stored under key: built by T's constructor, then filled from
    // the text by from_json. A text that does not fit T counts as corrupt.
    template <typename T>
    static std::optional<T> LoadRecord(IKeyValueStore& store, std::string_view key, ILog& log) {
        std::optional<Json> json = Load(store, key, log, Kind::Object);
        if (!json)
            return std::nullopt;
        T record{};
        try {
            json->get_to(record);
        } catch (const std::exception& e) {
            KeepCorrupt(store, key, log, e.what());
            return std::nullopt;
        }
        return record;
    }

    // The whole number under key, or nothing when the key is missing. A value that
    // is not a whole number, or lies outside [min, max], is corrupt.
    static std::optional<std::int32_t> LoadInt(IKeyValueStore& store, std::string_view key,
                                               ILog& log, std::int32_t min, std::int32_t max);

    // The text for json; text that is not valid UTF-8 is replaced rather than
    // throwing, so a save never fails on a stray byte.
    static std::string ToText(const Json& json);
    static void Save(IKeyValueStore& store, std::string_view key, const Json& json);

    // Logs one error line naming key and why, and copies the value under key
    // aside as "<key>.corrupt". For slots that check their values themselves.
    static void KeepCorrupt(IKeyValueStore& store, std::string_view key, ILog& log,
                            std::string_view reason);
};

}  // namespace rr
