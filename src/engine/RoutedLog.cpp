/*
 * Each line goes to the log file first, if one is kept, and then to the terminal if ToTerminal
 * lets it.
 */
#include "engine/RoutedLog.h"

namespace rr {

RoutedLog::RoutedLog(ILog& terminal, DiagnosticTest isDiagnostic, Routes routes)
    : terminal_(terminal), isDiagnostic_(isDiagnostic), routes_(routes) {}

bool RoutedLog::ToTerminal(std::string_view text, bool error) const {
    // Tested before the level, so a diagnostic error also stays off the terminal while
    // routes_.diagnostics is false.
    if (isDiagnostic_(text))
        return routes_.diagnostics;
    return error || routes_.info;
}

void RoutedLog::Info(std::string_view text) {
    if (file_)
        file_->Write("info", text);
    if (ToTerminal(text, false))
        terminal_.Info(text);
}

void RoutedLog::Error(std::string_view text) {
    if (file_)
        file_->Write("error", text);
    if (ToTerminal(text, true))
        terminal_.Error(text);
}

}  // namespace rr
