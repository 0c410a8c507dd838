#pragma once

namespace rr {

// Marks the gold texts of the world among the scene's objects; it has no behaviour.
class UiWorldCoinTextMono {};

}  // namespace rr
