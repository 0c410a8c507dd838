#include "engine/LogFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace rr {

namespace {

// Opens the file for appending, made 0600 when it is new and turned 0600 when an older one
// was readable by others, since the lines may name the player's files.
std::FILE* OpenOwnerOnly(const std::filesystem::path& path, std::uintmax_t& size,
                         std::string& error) {
    // A link is not followed, as for the analytics file: the lines would land in whatever
    // file it names.
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error = errno == ELOOP ? "it is a symbolic link" : std::strerror(errno);
        return nullptr;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || (!S_ISREG(st.st_mode))) {
        error = "not a regular file";
        ::close(fd);
        return nullptr;
    }
    if ((st.st_mode & 0777) != 0600 && ::fchmod(fd, 0600) != 0) {
        error = std::strerror(errno);
        ::close(fd);
        return nullptr;
    }
    std::FILE* file = ::fdopen(fd, "a");
    if (file == nullptr) {
        error = std::strerror(errno);
        ::close(fd);
        return nullptr;
    }
    size = static_cast<std::uintmax_t>(st.st_size);
    return file;
}

}  // namespace

LogFile::OpenResult LogFile::Open(const std::filesystem::path& path, std::uintmax_t limit) {
    OpenResult result;
    std::uintmax_t size = 0;
    std::FILE* file = OpenOwnerOnly(path, size, result.error);
    if (file != nullptr)
        result.file.reset(new LogFile(path, limit, file, size));
    return result;
}

LogFile::LogFile(std::filesystem::path path, std::uintmax_t limit, std::FILE* file,
                 std::uintmax_t size)
    : path_(std::move(path)), limit_(limit), file_(file), size_(size) {}

LogFile::~LogFile() {
    if (file_ != nullptr)
        std::fclose(file_);
}

std::filesystem::path LogFile::RotatedPath(const std::filesystem::path& path) {
    std::filesystem::path rotated = path;
    rotated += ".1";
    return rotated;
}

void LogFile::Rotate() {
    std::fclose(file_);
    file_ = nullptr;
    std::error_code ec;
    std::filesystem::rename(path_, RotatedPath(path_), ec);
    std::string error;
    // A log that cannot be started anew (the file renamed but not made again) is given up on:
    // the game plays on, and its lines still reach the terminal when they would anyway.
    file_ = OpenOwnerOnly(path_, size_, error);
}

void LogFile::Write(std::string_view level, std::string_view text) {
    if (file_ == nullptr)
        return;
    const std::uintmax_t line = level.size() + text.size() + 4;
    if (size_ > 0 && size_ + line > limit_) {
        Rotate();
        if (file_ == nullptr)
            return;
    }
    std::fprintf(file_, "[%.*s] %.*s\n", static_cast<int>(level.size()), level.data(),
                 static_cast<int>(text.size()), text.data());
    std::fflush(file_);
    size_ += line;
}

}  // namespace rr
