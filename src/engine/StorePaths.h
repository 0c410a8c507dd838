#pragma once

#include <filesystem>
#include <system_error>

namespace rr {

// Where the save file lives when the command line names none, and the files that go with it.
class StorePaths {
  public:
    // $XDG_DATA_HOME/railring/save.db, else ~/.local/share/railring/save.db.
    static std::filesystem::path DefaultSavePath();

    // The same rule over given variables (null or empty when unset). A relative
    // XDG_DATA_HOME is ignored, as the XDG rules ask; with no home either, the
    // save goes to railring/save.db under the working folder.
    static std::filesystem::path DefaultSavePath(const char* xdgDataHome, const char* home);

    // The copy of the old save that a new game keeps beside the save.
    static std::filesystem::path BackupPath(const std::filesystem::path& savePath);

    // Creates folder and every missing folder above it, each readable by its owner only,
    // since a save holds nothing others need. Folders that exist are left as they are.
    static std::error_code CreatePrivateFolders(const std::filesystem::path& folder);
};

}  // namespace rr
