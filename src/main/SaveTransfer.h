#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/IKeyValueStore.h"
#include "platform/Json.h"

namespace rr {

// The save as a file a player can keep or carry to another device: the JSON object that
// --dump-save prints (key to value), written out and read back in. A file read in is checked
// slot by slot by the game's own readers and replaces the save whole, in one transaction, only
// when every slot reads; a file that does not is refused with one line and changes nothing.
class SaveTransfer {
  public:
    // The name an exported save is given.
    static constexpr const char* kFileName = "railring-save.json";
    // Larger than the export of the largest save the readers take, so a real export always
    // fits and a stray huge file is refused unread.
    static constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

    // The file the desktop exports to and imports from: beside the save.
    static std::filesystem::path FileBeside(const std::filesystem::path& savePath);

    // The whole store as the text of an exported save.
    static std::string ExportText(const IKeyValueStore& store);
    // Writes ExportText to path, readable by its owner only, under a temporary name renamed
    // into place, so a failure never leaves half a file. False and why when it cannot.
    static bool ExportFile(const IKeyValueStore& store, const std::filesystem::path& path,
                           std::string& error);

    // A checked save, ready to be put in place; or nothing and why (one line).
    struct Checked {
        std::optional<Json> save;
        std::string error;

        explicit operator bool() const { return save.has_value(); }
    };
    // Reads text as an exported save and runs every slot through the readers of a start.
    static Checked Check(std::string_view text);
    // The text of the file at path, checked; a file that cannot be read is refused likewise.
    static Checked CheckFile(const std::filesystem::path& path);

    // Puts a checked save in place of everything store holds, in one transaction. False and
    // why when the store does not commit, and the store is then as it was.
    static bool Replace(const Json& save, IKeyValueStore& store, std::string& error);
};

}  // namespace rr
