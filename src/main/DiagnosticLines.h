#pragma once

#include <string_view>

namespace rr {

// Whether a log line is one of the game's diagnostic lines: the notes the game writes as it
// plays ("MAX CARRIAGE COUNT6", "rails 16", "ON FOCUS CLOSE", "steps 0 prev (...)"), several of
// them at error level although they tell of normal events. They belong in the log file; a
// player at a terminal would read them as failures. Every other line, the real errors among
// them, is not.
bool IsDiagnosticLine(std::string_view text);

}  // namespace rr
