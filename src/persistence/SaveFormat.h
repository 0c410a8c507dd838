#pragma once

#include <cstdint>
#include <string>

#include "platform/IKeyValueStore.h"

namespace rr {

// The version of the stored formats, written with every save. A store without it
// was written before versions were kept and is version 1; a store of a later
// version is refused whole, so this game never reads a format it does not know
// nor writes over a newer game's progress.
class SaveFormat {
  public:
    static constexpr const char* kVersionKey = "SaveVersion";
    static constexpr std::int32_t kVersion = 1;

    // Why this game must not use store (one line), or an empty text when it may.
    // Reads only.
    static std::string Refusal(const IKeyValueStore& store);
};

}  // namespace rr
