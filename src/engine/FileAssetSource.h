#pragma once

#include <filesystem>

#include "platform/IAssetSource.h"

namespace rr {

// Reads assets from a folder. Paths that would leave the folder (absolute ones
// or ones with "..") are refused, so a level list cannot point the game at
// arbitrary files.
class FileAssetSource final : public IAssetSource {
  public:
    explicit FileAssetSource(std::filesystem::path root) : root_(std::move(root)) {}

    std::optional<std::string> ReadText(std::string_view relativePath) const override;
    std::string Describe(std::string_view relativePath) const override;

    const std::filesystem::path& root() const { return root_; }

  private:
    std::filesystem::path root_;
};

}  // namespace rr
