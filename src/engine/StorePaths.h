#pragma once

#include <filesystem>

namespace rr {

// Where the save file lives when the command line names none.
class StorePaths {
  public:
    // $XDG_DATA_HOME/railring/save.db, else ~/.local/share/railring/save.db.
    static std::filesystem::path DefaultSavePath();

    // The same rule over given variables (null or empty when unset). A relative
    // XDG_DATA_HOME is ignored, as the XDG rules ask; with no home either, the
    // save goes to railring/save.db under the working folder.
    static std::filesystem::path DefaultSavePath(const char* xdgDataHome, const char* home);
};

}  // namespace rr
