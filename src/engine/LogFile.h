#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace rr {

// A log kept in a file of its own, readable by its owner only (0600). The file is kept to a
// bounded size: a line that would take it past the bound first moves it aside as FILE.1
// (replacing an older one) and starts it anew, so the two never hold much more than twice
// the bound together.
class LogFile {
  public:
    static constexpr std::uintmax_t kDefaultLimit = 1024 * 1024;

    struct OpenResult {
        std::unique_ptr<LogFile> file;
        std::string error;
    };
    static OpenResult Open(const std::filesystem::path& path, std::uintmax_t limit = kDefaultLimit);

    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Appends "[level] text" and a line end, and writes it out at once, so that the file tells
    // everything up to a crash.
    void Write(std::string_view level, std::string_view text);

    const std::filesystem::path& Path() const { return path_; }
    static std::filesystem::path RotatedPath(const std::filesystem::path& path);

  private:
    LogFile(std::filesystem::path path, std::uintmax_t limit, std::FILE* file, std::uintmax_t size);
    void Rotate();

    std::filesystem::path path_;
    std::uintmax_t limit_;
    std::FILE* file_;
    std::uintmax_t size_;
};

}  // namespace rr
