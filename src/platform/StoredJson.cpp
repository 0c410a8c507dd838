#include "platform/StoredJson.h"

#include <fmt/format.h>

namespace rr {

namespace {

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

const char* KindName(StoredJson::Kind kind) {
    return kind == StoredJson::Kind::Array ? "an array" : "an object";
}

}  // namespace

std::optional<Json> StoredJson::Load(IKeyValueStore& store, std::string_view key, ILog& log,
                                     Kind kind) {
    if (!store.HasKey(key))
        return std::nullopt;
    const std::string text = store.GetString(key);
    if (IsBlank(text))
        return std::nullopt;
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::exception& e) {
        KeepCorrupt(store, key, log, e.what());
        return std::nullopt;
    }
    if (json.is_null())
        return std::nullopt;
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
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void StoredJson::Save(IKeyValueStore& store, std::string_view key, const Json& json) {
    store.SetString(key, ToText(json));
}

void StoredJson::KeepCorrupt(IKeyValueStore& store, std::string_view key, ILog& log,
                             std::string_view reason) {
    const std::string copyKey = std::string(key) + ".corrupt";
    store.SetString(copyKey, store.GetString(key));
    log.Error(fmt::format("Stored text \"{}\" cannot be read ({}); kept a copy under \"{}\"", key,
                          reason, copyKey));
}

}  // namespace rr
