/*
 * Switches the process to the environment's numeric locale just long enough to copy its
 * separators, then switches back.
 */
#include "engine/LocaleNumberSeparators.h"

#include <clocale>
#include <string>

namespace rr {

NumberSeparators ReadLocaleNumberSeparators() {
    NumberSeparators separators;
    const char* current = std::setlocale(LC_NUMERIC, nullptr);
    // Copied, because the next setlocale call may overwrite the string that current points to.
    const std::string saved = current ? current : "C";
    if (std::setlocale(LC_NUMERIC, "")) {
        if (const std::lconv* conv = std::localeconv()) {
            if (conv->decimal_point && *conv->decimal_point)
                separators.decimal = conv->decimal_point;
            if (conv->thousands_sep && *conv->thousands_sep)
                separators.group = conv->thousands_sep;
        }
        std::setlocale(LC_NUMERIC, saved.c_str());
    }
    return separators;
}

}  // namespace rr
