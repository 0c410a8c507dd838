#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/IAnalyticsClient.h"
#include "platform/ILog.h"
#include "platform/Json.h"

namespace rr {

// Keeps reported events in memory and, at every buffer send, appends them to a file as one
// JSON object per line. The file is created readable and writable by its owner only. A path
// that is a symbolic link or not a plain file is refused with one error line, and the run
// goes on without analytics.
class FileAnalyticsClient final : public IAnalyticsClient {
  public:
    FileAnalyticsClient(std::filesystem::path path, ILog& log);

    void ReportEvent(std::string_view name, const Json& params) override;
    // Events that could not be written stay buffered for the next send.
    void SendBuffer() override;

    const std::filesystem::path& Path() const { return path_; }
    std::size_t Buffered() const { return buffered_; }

    // The analytics file that goes with a save file: beside it, in the same folder.
    static std::filesystem::path PathBeside(const std::filesystem::path& savePath);

    bool Refused() const { return refused_; }

  private:
    void Refuse(const char* why);

    std::filesystem::path path_;
    ILog& log_;
    // The lines of the events not written yet, one JSON object each; kept for its capacity.
    std::string lines_;
    std::size_t buffered_ = 0;
    // Room for the lines of a few events, made when the client is.
    static constexpr std::size_t kLinesRoom = 1024;
    bool refused_ = false;
};

}  // namespace rr
