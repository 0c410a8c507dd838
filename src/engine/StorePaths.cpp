/*
 * Builds the paths of the save and its backup, and creates missing folders. The path functions
 * only compose names and leave the disk alone. CreatePrivateFolders walks up to the nearest
 * existing folder, then creates downwards from there.
 */
#include "engine/StorePaths.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace rr {

std::filesystem::path StorePaths::DefaultSavePath() {
    return DefaultSavePath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::filesystem::path StorePaths::DefaultSavePath(const char* xdgDataHome, const char* home) {
    const std::filesystem::path tail = std::filesystem::path("railring") / "save.db";
    if (xdgDataHome != nullptr && *xdgDataHome != '\0') {
        const std::filesystem::path base(xdgDataHome);
        if (base.is_absolute())
            return base / tail;
    }
    if (home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / tail;
    }
    return tail;
}

std::filesystem::path StorePaths::BackupPath(const std::filesystem::path& savePath) {
    std::filesystem::path backup = savePath;
    // Appends to the file name itself, so save.db becomes save.db.bak; /= would add a path level.
    backup += ".bak";
    return backup;
}

std::error_code StorePaths::CreatePrivateFolders(const std::filesystem::path& folder) {
    std::error_code ec;
    // The missing folders, deepest first, so they can be made from the top down.
    std::vector<std::filesystem::path> missing;
    // With only /a present, /a/b/c collects /a/b/c, then /a/b; a relative path ends at its empty
    // parent.
    for (std::filesystem::path at = folder; !at.empty(); at = at.parent_path()) {
        if (std::filesystem::exists(at, ec) || ec)
            break;
        missing.push_back(at);
        // The root is its own parent, so the walk would otherwise never end.
        if (at == at.parent_path())
            break;
    }
    if (ec)
        return ec;
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // The mode is given to mkdir itself, so the folder never exists open to others.
        if (::mkdir(it->c_str(), S_IRWXU) != 0 && errno != EEXIST)
            return {errno, std::generic_category()};
    }
    // EEXIST is also what mkdir gives for a plain file, so the kind is checked last.
    if (!std::filesystem::is_directory(folder, ec))
        return ec ? ec : std::make_error_code(std::errc::not_a_directory);
    return {};
}

}  // namespace rr
