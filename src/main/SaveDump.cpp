#include "main/SaveDump.h"

#include "platform/Json.h"

namespace rr {

std::string DumpStore(const IKeyValueStore& store) {
    // A value of another kind (a fraction, bytes) is dumped as the text the store reads it as,
    // which is how the game keeps it aside.
    Json out = Json::object();
    for (const auto& key : store.Keys()) {
        if (store.KindOf(key) == StoredKind::Integer)
            out[key] = store.GetInt(key);
        else
            out[key] = store.GetString(key);
    }
    return out.dump(2, ' ', false, Json::error_handler_t::replace);
}

}  // namespace rr
