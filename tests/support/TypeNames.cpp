/*
 * Turns type infos into readable names through the C++ ABI demangler, keeping the raw name where
 * that fails.
 */
#include "support/TypeNames.h"

#include <cxxabi.h>

#include <cstdlib>

namespace rr {

std::vector<std::string> DemangledNames(const std::vector<const std::type_info*>& types) {
    std::vector<std::string> names;
    names.reserve(types.size());
    for (const std::type_info* type : types) {
        const char* raw = type->name();
        int status = 0;
        char* demangled = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
        names.emplace_back(status == 0 && demangled ? demangled : raw);
        // The demangler allocates its result with malloc; freeing null is harmless.
        std::free(demangled);
    }
    return names;
}

}  // namespace rr
