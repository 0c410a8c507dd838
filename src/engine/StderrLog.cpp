/*
 * Prints log lines to stderr, passing each view's length as the precision because a view need not
 * end in a null.
 */
#include "engine/StderrLog.h"

#include <cstdio>

namespace rr {

void StderrLog::Info(std::string_view text) {
    std::fprintf(stderr, "[info] %.*s\n", static_cast<int>(text.size()), text.data());
}

void StderrLog::Error(std::string_view text) {
    std::fprintf(stderr, "[error] %.*s\n", static_cast<int>(text.size()), text.data());
}

}  // namespace rr
