#pragma once

#include <string>

#include "platform/IKeyValueStore.h"

namespace rr {

// The whole store as one JSON object, key to value, keys sorted; integers stay
// numbers and texts stay strings.
std::string DumpStore(const IKeyValueStore& store);

}  // namespace rr
