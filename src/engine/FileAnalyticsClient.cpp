#include "engine/FileAnalyticsClient.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/JsonWriter.h"

namespace rr {

namespace {

// Writes all of text, resuming after short writes and interruptions.
bool WriteAll(int fd, const std::string& text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

FileAnalyticsClient::FileAnalyticsClient(std::filesystem::path path, ILog& log)
    : path_(std::move(path)), log_(log) {
    lines_.reserve(kLinesRoom);
}

std::filesystem::path FileAnalyticsClient::PathBeside(const std::filesystem::path& savePath) {
    return savePath.parent_path() / "analytics.jsonl";
}

void FileAnalyticsClient::ReportEvent(std::string_view name, const Json& params) {
    if (refused_)
        return;
    // The event's line is written at once into the kept text, so that an event reaches no heap.
    JsonWriter line(lines_);
    line.BeginObject().Key("event").String(name).Key("params");
    if (params.is_object())
        line.Value(params);
    else
        line.BeginObject().EndObject();
    line.EndObject();
    lines_ += '\n';
    ++buffered_;
}

void FileAnalyticsClient::SendBuffer() {
    if (buffered_ == 0)
        return;
    // The mode is given to open itself, so the file never exists with wider permissions. A
    // symbolic link is not followed, so the events cannot be appended to a file it points at;
    // not blocking keeps a named pipe with no reader from stopping the game.
    const int fd = ::open(
        path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0 && errno == ELOOP) {
        Refuse("is a symbolic link");
        return;
    }
    // A named pipe with no reader, or a device with nothing behind it.
    if (fd < 0 && errno == ENXIO) {
        Refuse("is not a plain file");
        return;
    }
    if (fd < 0) {
        log_.Error("analytics file " + path_.string() + ": cannot open: " + std::strerror(errno));
        return;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        Refuse("is not a plain file");
        return;
    }
    const bool ok = WriteAll(fd, lines_);
    const int error = errno;
    ::close(fd);
    if (!ok) {
        log_.Error("analytics file " + path_.string() + ": cannot write: " + std::strerror(error));
        return;
    }
    lines_.clear();
    buffered_ = 0;
}

void FileAnalyticsClient::Refuse(const char* why) {
    log_.Error("analytics file " + path_.string() + ": " + why +
               "; no analytics are written in this run");
    refused_ = true;
    lines_.clear();
    buffered_ = 0;
}

}  // namespace rr
