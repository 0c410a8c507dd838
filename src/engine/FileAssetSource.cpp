#include "engine/FileAssetSource.h"

#include <fstream>
#include <sstream>

namespace rr {

namespace {
bool IsInside(const std::filesystem::path& rel) {
    if (rel.empty() || rel.is_absolute() || rel.has_root_name())
        return false;
    for (const auto& part : rel) {
        if (part == "..")
            return false;
    }
    return true;
}
}  // namespace

std::optional<std::string> FileAssetSource::ReadText(std::string_view relativePath) const {
    const std::filesystem::path rel(relativePath);
    if (!IsInside(rel))
        return std::nullopt;
    std::ifstream in(root_ / rel, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string FileAssetSource::Describe(std::string_view relativePath) const {
    return (root_ / std::filesystem::path(relativePath)).string();
}

}  // namespace rr
