#include "persistence/StringSaveSlot.h"

#include "platform/StoredJson.h"

namespace rr {

StringSaveSlot::StringSaveSlot(std::string key, std::string logPrefix, IKeyValueStore& store,
                               ILog& log)
    : saveKey(std::move(key)), logPrefix_(std::move(logPrefix)), store_(store), log_(log) {}

void StringSaveSlot::Load() {
    if (!store_.HasKey(saveKey))
        return;
    // Blank, null, unparsable or non-object texts count as absent, each kept aside with a line.
    if (!StoredJson::Load(store_, saveKey, log_))
        return;
    std::string text = store_.GetString(saveKey);
    log_.Info(logPrefix_ + text);
    text_ = std::move(text);
    onDataLoaded_.Raise(*text_);
}

void StringSaveSlot::Save() {
    Refresh();
    if (text_) {
        store_.SetString(saveKey, *text_);
    } else {
        store_.DeleteKey(saveKey);
    }
}

}  // namespace rr
