#include "engine/web/LocalStorage.h"

#include <cstdlib>

#include <emscripten/emscripten.h>

// The item's text as UTF-8 in memory the caller frees, its length in bytes at *length, or 0
// when there is no item or the storage cannot be read.
// clang-format off
EM_JS(char*, rr_local_storage_get, (const char* name, int* length), {
    let text = null;
    try {
        text = window.localStorage.getItem(UTF8ToString(name));
    } catch (e) {
        text = null;
    }
    if (text === null)
        return 0;
    const size = lengthBytesUTF8(text) + 1;
    const bytes = _malloc(size);
    stringToUTF8(text, bytes, size);
    HEAP32[length >> 2] = size - 1;
    return bytes;
});
// clang-format on

// 0 when the item was kept, else the browser's reason as UTF-8 in memory the caller frees.
// clang-format off
EM_JS(char*, rr_local_storage_set, (const char* name, const char* text, int length), {
    try {
        window.localStorage.setItem(UTF8ToString(name), UTF8ToString(text, length));
        return 0;
    } catch (e) {
        const why = String(e && e.name ? e.name + ": " + e.message : e);
        const size = lengthBytesUTF8(why) + 1;
        const bytes = _malloc(size);
        stringToUTF8(why, bytes, size);
        return bytes;
    }
});
// clang-format on

namespace rr {

std::optional<std::string> LocalStorage::GetItem(const std::string& name) const {
    int length = 0;
    char* bytes = rr_local_storage_get(name.c_str(), &length);
    if (bytes == nullptr)
        return std::nullopt;
    std::string text(bytes, static_cast<std::size_t>(length));
    std::free(bytes);
    return text;
}

bool LocalStorage::SetItem(const std::string& name, const std::string& text, std::string& error) {
    char* why = rr_local_storage_set(name.c_str(), text.c_str(), static_cast<int>(text.size()));
    if (why == nullptr)
        return true;
    error = why;
    std::free(why);
    return false;
}

}  // namespace rr
