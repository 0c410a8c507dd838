#include "persistence/SaveFormat.h"

#include <fmt/format.h>

namespace rr {

std::string SaveFormat::Refusal(const IKeyValueStore& store) {
    // A version of another kind is damage, found and kept aside when the save loads.
    if (store.KindOf(kVersionKey) != StoredKind::Integer)
        return {};
    const std::int32_t version = store.GetInt(kVersionKey);
    if (version <= kVersion)
        return {};
    return fmt::format(
        "saved by a newer version of the game (save format {}; this game reads up to {})", version,
        kVersion);
}

}  // namespace rr
