#include "main/SaveDump.h"

#include "platform/Json.h"

namespace rr {

std::string DumpStore(const IKeyValueStore& store) {
    // A key holds either kind; asking for a string with an impossible fallback tells which.
    static const std::string kNotAString("\x01\x02not-a-string\x02\x01");
    Json out = Json::object();
    for (const auto& key : store.Keys()) {
        const std::string text = store.GetString(key, kNotAString);
        if (text == kNotAString) {
            out[key] = store.GetInt(key, 0);
        } else {
            out[key] = text;
        }
    }
    return out.dump(2, ' ', false, Json::error_handler_t::replace);
}

}  // namespace rr
