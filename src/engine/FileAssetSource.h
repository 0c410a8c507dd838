#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/IAssetSource.h"

namespace rr {

// Reads assets from a folder. Only plain files that lie inside the folder once every
// symbolic link is resolved are read: paths that leave it (absolute ones, ones with "..",
// links that point out of it) and anything that is not a plain file (a folder, a named pipe,
// a device) are refused, so a level list cannot point the game at arbitrary files or stop
// its start.
class FileAssetSource final : public IAssetSource {
  public:
    // No designer file comes near this; a larger one is refused before it is read.
    static constexpr std::uintmax_t kMaxFileBytes = 64u << 20;

    explicit FileAssetSource(std::filesystem::path root) : root_(std::move(root)) {}

    AssetResult<std::string> ReadText(std::string_view relativePath) const override;
    std::string Describe(std::string_view relativePath) const override;

    const std::filesystem::path& root() const { return root_; }

  private:
    std::filesystem::path root_;
};

}  // namespace rr
