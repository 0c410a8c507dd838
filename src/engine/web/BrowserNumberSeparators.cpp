#include "engine/web/BrowserNumberSeparators.h"

#include <cstdlib>
#include <string>

#include <emscripten/emscripten.h>

// The decimal and the group separator of the browser's language, with a '\n' between them, in
// memory the caller frees; 0 when the browser cannot format numbers by language.
// clang-format off
EM_JS(char*, rr_browser_number_separators, (), {
    try {
        const parts = new Intl.NumberFormat(navigator.language).formatToParts(1234567.5);
        let decimal = ".";
        let group = ",";
        for (const part of parts) {
            if (part.type === "decimal")
                decimal = part.value;
            else if (part.type === "group")
                group = part.value;
        }
        const text = decimal + "\n" + group;
        const size = lengthBytesUTF8(text) + 1;
        const bytes = _malloc(size);
        stringToUTF8(text, bytes, size);
        return bytes;
    } catch (e) {
        return 0;
    }
});
// clang-format on

namespace rr {

NumberSeparators ReadBrowserNumberSeparators() {
    NumberSeparators separators;
    char* bytes = rr_browser_number_separators();
    if (bytes == nullptr)
        return separators;
    const std::string text(bytes);
    std::free(bytes);
    const std::size_t newline = text.find('\n');
    if (newline != std::string::npos && newline > 0 && newline + 1 < text.size()) {
        separators.decimal = text.substr(0, newline);
        separators.group = text.substr(newline + 1);
    }
    return separators;
}

}  // namespace rr
