#pragma once

#include <functional>
#include <optional>
#include <string>

#include "persistence/ISaveController.h"
#include "platform/IKeyValueStore.h"
#include "platform/ILog.h"

namespace rr {

// A store slot holding one JSON text between loads and saves. The three slots of
// the game differ only in their key and the prefix of their load log line.
class StringSaveSlot : public ISaveController {
  public:
    StringSaveSlot(std::string key, std::string logPrefix, IKeyValueStore& store, ILog& log);

    // Reads the slot's text when its key exists. A text that is not JSON is logged,
    // copied under "<key>.corrupt" and treated as absent.
    void Load() override;
    void UpdateData(const std::string& save) override {
        text_ = save;
        changed_ = false;
    }
    // Replaces the text with what write(std::string&) appends to an empty one. The text's
    // memory is reused, so a record of about the same size is written without the heap.
    template <typename Write>
    void WriteText(Write&& write) {
        Fill(write);
        changed_ = false;
    }
    // Writes the current text. With no text, the key is removed instead, so a later
    // load cannot take an empty value for a record.
    void Save() override;
    Event<const std::string&>& onDataLoaded() override { return onDataLoaded_; }

    // A record that changes every few frames is turned into text only when the slot is
    // read or saved: after MarkChanged the slot has the source append its text then to an
    // emptied one, as WriteText does. An owner that goes before the slot sets an empty source.
    void SetTextSource(std::function<void(std::string&)> source) {
        source_ = std::move(source);
        changed_ = changed_ && source_ != nullptr;
    }
    void MarkChanged() { changed_ = source_ != nullptr; }

    const std::string saveKey;
    const std::optional<std::string>& text() const {
        Refresh();
        return text_;
    }

  private:
    void Refresh() const {
        if (changed_) {
            Fill(source_);
            changed_ = false;
        }
    }
    // The text is written beside the current one and swapped in when whole, so a write that
    // throws leaves the last text; both keep their memory for the next write. Before and after
    // a write the spare is made as large as the text, so a write that made the text larger
    // makes the next write's spare too, and only a write that grows reaches the heap.
    template <typename Write>
    void Fill(Write& write) const {
        if (!text_)
            text_.emplace();
        spare_.clear();
        MatchSpare();
        write(spare_);
        text_->swap(spare_);
        MatchSpare();
    }
    // In one step from an empty string: grown by doubling, the spare could come out larger
    // than the text and, swapped in, make the next spare grow again.
    void MatchSpare() const {
        if (spare_.capacity() >= text_->capacity())
            return;
        std::string grown;
        grown.reserve(text_->capacity());
        spare_.swap(grown);
    }

    std::string logPrefix_;
    IKeyValueStore& store_;
    ILog& log_;
    mutable std::optional<std::string> text_;
    mutable std::string spare_;
    std::function<void(std::string&)> source_;
    mutable bool changed_ = false;
    Event<const std::string&> onDataLoaded_;
};

// The train: its carriages and where its head stands.
class TrainSaveDataController final : public StringSaveSlot {
  public:
    TrainSaveDataController(IKeyValueStore& store, ILog& log)
        : StringSaveSlot("TrainData", "DATA LOADED TRAIN ", store, log) {}
};

// The four upgrade levels.
class UpgradeSaveController final : public StringSaveSlot {
  public:
    UpgradeSaveController(IKeyValueStore& store, ILog& log)
        : StringSaveSlot("UpgradeData", "DATA LOADED Upgrade ", store, log) {}
};

// The zombies on the field.
class EnemySaveController final : public StringSaveSlot {
  public:
    EnemySaveController(IKeyValueStore& store, ILog& log)
        : StringSaveSlot("EnemiesData", "DATA LOADED ENEMY ", store, log) {}
};

}  // namespace rr
