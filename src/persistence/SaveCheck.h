#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/IKeyValueStore.h"
#include "platform/ILog.h"
#include "platform/StoredRecord.h"

namespace rr {

// What the game's readers find wrong in a save, read slot by slot as a start reads it, so that
// a save from elsewhere is judged by the very rules the game plays it under.
class SaveCheck {
  public:
    // A slot of the save holding one record as a JSON text: its key, how a start reads it (an
    // unreadable text is logged and kept aside) and the description of its record.
    struct RecordSlot {
        const char* key;
        void (*load)(IKeyValueStore& store, std::string_view key, ILog& log);
        std::vector<StoredMemberInfo> (*members)();
    };
    // The slots a start reads through the record readers alone; the field, whose loop is
    // checked too, and the progress of GameSaveController are read by their controllers.
    static std::span<const RecordSlot> RecordSlots();

    // Every error line the readers write for store, and one when it holds no field to play.
    // The readers keep unreadable values aside in the store they read, so the store is a copy
    // made for the check.
    static std::vector<std::string> Problems(IKeyValueStore& store);
};

}  // namespace rr
