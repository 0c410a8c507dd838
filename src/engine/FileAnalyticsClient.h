#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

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

    const std::filesystem::path& Path() const { return _path; }
    std::size_t Buffered() const { return _buffer.size(); }

    // The analytics file that goes with a save file: beside it, in the same folder.
    static std::filesystem::path PathBeside(const std::filesystem::path& savePath);

    bool Refused() const { return _refused; }

  private:
    void Refuse(const char* why);

    std::filesystem::path _path;
    ILog& _log;
    std::vector<Json> _buffer;
    bool _refused = false;
};

}  // namespace rr
