#pragma once

#include <string>
#include <typeinfo>
#include <vector>

namespace rr {

// The readable names of the given types, as the compiler writes them in messages:
// tests read who subscribed to an event off its subscribers' callable types.
std::vector<std::string> DemangledNames(const std::vector<const std::type_info*>& types);

}  // namespace rr
