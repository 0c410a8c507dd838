#pragma once

#include <string>
#include <vector>

#include "platform/IKeyValueStore.h"

namespace rr {

// What the game's readers find wrong in a save, read slot by slot as a start reads it, so that
// a save from elsewhere is judged by the very rules the game plays it under.
class SaveCheck {
  public:
    // Every error line the readers write for store, and one when it holds no field to play.
    // The readers keep unreadable values aside in the store they read, so the store is a copy
    // made for the check.
    static std::vector<std::string> Problems(IKeyValueStore& store);
};

}  // namespace rr
