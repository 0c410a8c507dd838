#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "platform/IKeyValueStore.h"
#include "platform/ILog.h"
#include "platform/JsonRules.h"

namespace rr {

// Loading and saving the JSON texts of the save slots. A text that cannot be
// read is never silently lost: it is logged, copied under "<key>.corrupt" and
// treated as absent, so the game starts and the next save does not destroy the
// only copy.
class StoredJson {
  public:
    // The JSON kind a slot's text must have.
    enum class Kind { Object, Array, Any };

    // The parsed text under key, or nothing when the key is missing, holds an
    // empty text or null, or is corrupt (then also logged and copied).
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

    // The text for json; text that is not valid UTF-8 is replaced rather than
    // throwing, so a save never fails on a stray byte.
    static std::string ToText(const Json& json);
    static void Save(IKeyValueStore& store, std::string_view key, const Json& json);

    // Logs one error line naming key and why, and copies the text under key to
    // "<key>.corrupt". For slots that parse their texts themselves.
    static void KeepCorrupt(IKeyValueStore& store, std::string_view key, ILog& log,
                            std::string_view reason);
};

}  // namespace rr
