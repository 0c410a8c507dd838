#pragma once

#include <memory>
#include <string_view>

#include "engine/LogFile.h"
#include "platform/ILog.h"

namespace rr {

// Sends every line to a log file, when one is open, and to the terminal only the lines a
// player should read there: the game's diagnostic lines (told apart by the given test) stay
// in the file unless they are asked for on the terminal too.
class RoutedLog final : public ILog {
  public:
    using DiagnosticTest = bool (*)(std::string_view text);

    struct Routes {
        // Information lines that are not diagnostic reach the terminal.
        bool info = true;
        // Diagnostic lines reach the terminal too, at the level they were written at.
        bool diagnostics = false;
    };

    RoutedLog(ILog& terminal, DiagnosticTest isDiagnostic, Routes routes);

    void SetRoutes(Routes routes) { routes_ = routes; }
    // From here on every line is kept in this file as well.
    void KeepIn(std::unique_ptr<LogFile> file) { file_ = std::move(file); }
    const LogFile* File() const { return file_.get(); }

    void Info(std::string_view text) override;
    void Error(std::string_view text) override;

  private:
    bool ToTerminal(std::string_view text, bool error) const;

    ILog& terminal_;
    DiagnosticTest isDiagnostic_;
    Routes routes_;
    std::unique_ptr<LogFile> file_;
};

}  // namespace rr
