/*
 * Turns a relative path into the text of a file under the root folder, or into an error that gives
 * the path and the reason. ReadText tests the path as written, resolves its links and compares the
 * result with the resolved root, then checks kind and size before it reads. Each check builds on
 * the earlier ones, so their order matters.
 */
#include "engine/FileAssetSource.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

namespace rr {

namespace {

// Judges the path by its parts without touching the disk: "a/../b" is refused even though it would
// stay inside, while "a..b" passes because only a whole part equal to ".." counts.
bool IsRelativeAndInside(const std::filesystem::path& rel) {
    if (rel.empty() || rel.is_absolute() || rel.has_root_name())
        return false;
    for (const auto& part : rel) {
        if (part == "..")
            return false;
    }
    return true;
}

// True when path lies below root; both must be resolved already.
bool IsBelow(const std::filesystem::path& path, const std::filesystem::path& root) {
    auto p = path.begin();
    for (auto r = root.begin(); r != root.end(); ++r, ++p) {
        if (p == path.end() || *p != *r)
            return false;
    }
    // Whole parts are compared, so "/data/assets2" is not below "/data/assets". The root itself is
    // not below either, since at least one part must be left over.
    return p != path.end();
}

// Closes a file when the scope ends.
class FileScope {
  public:
    explicit FileScope(int fd) : fd_(fd) {}
    ~FileScope() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // A copy would close the same descriptor a second time.
    FileScope(const FileScope&) = delete;
    FileScope& operator=(const FileScope&) = delete;

  private:
    int fd_;
};

}  // namespace

AssetResult<std::string> FileAssetSource::ReadText(std::string_view relativePath) const {
    const std::filesystem::path rel(relativePath);
    auto refuse = [&](std::string why) { return AssetError{Describe(relativePath), "", why}; };
    if (!IsRelativeAndInside(rel))
        return refuse("refused: the path leaves the assets folder");

    std::error_code ec;
    // The root is resolved too, because a root reached through a link would otherwise never match
    // the resolved file.
    const std::filesystem::path root = std::filesystem::canonical(root_, ec);
    if (ec)
        return refuse("file missing or unreadable: the assets folder cannot be resolved: " +
                      ec.message());
    const std::filesystem::path resolved = std::filesystem::canonical(root_ / rel, ec);
    if (ec)
        return refuse("file missing or unreadable");
    if (!IsBelow(resolved, root))
        return refuse(fmt::format("refused: a symbolic link to \"{}\", outside the assets folder",
                                  resolved.string()));

    // The kind is checked before the open, so a named pipe is never opened for a wait; the
    // open does not block either, and the check is repeated on what was opened in case the
    // file was swapped in between.
    struct stat st {};
    if (::stat(resolved.c_str(), &st) != 0)
        return refuse("file missing or unreadable");
    if (!S_ISREG(st.st_mode))
        return refuse("refused: not a plain file");
    const int fd = ::open(resolved.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return refuse(std::string("file missing or unreadable: ") + std::strerror(errno));
    // Every return from here on closes the descriptor.
    FileScope closer(fd);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return refuse("refused: not a plain file");
    if (static_cast<std::uintmax_t>(st.st_size) > kMaxFileBytes)
        return refuse(fmt::format("refused: {} bytes; a designer file holds at most {}", st.st_size,
                                  kMaxFileBytes));

    std::string text;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return refuse(std::string("file unreadable: ") + std::strerror(errno));
        if (got == 0)
            break;
        text.append(buffer, static_cast<std::size_t>(got));
        // The file may grow after its size was checked, so the limit is applied again to the bytes
        // actually read.
        if (text.size() > kMaxFileBytes)
            return refuse(fmt::format("refused: more than {} bytes", kMaxFileBytes));
    }
    return text;
}

std::string FileAssetSource::Describe(std::string_view relativePath) const {
    return (root_ / std::filesystem::path(relativePath)).string();
}

}  // namespace rr
