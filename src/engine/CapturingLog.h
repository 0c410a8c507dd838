/*
 * Records info and error lines in one list, in the order they arrive, which the queries scan for
 * an exact text or a count.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/ILog.h"

namespace rr {

// Keeps every line it is given, for tests and for tools that report them later.
class CapturingLog final : public ILog {
  public:
    struct Line {
        bool error;
        std::string text;
        bool operator==(const Line&) const = default;
    };

    // The text is copied into an owned string, so the line outlives the caller's buffer.
    void Info(std::string_view text) override { lines.push_back({false, std::string(text)}); }
    void Error(std::string_view text) override { lines.push_back({true, std::string(text)}); }

    // Matches whole text among errors only: after Error("disk full"), both HasError("disk") and
    // HasInfo("disk full") are false.
    bool HasError(std::string_view text) const {
        for (const auto& l : lines)
            if (l.error && l.text == text)
                return true;
        return false;
    }
    bool HasInfo(std::string_view text) const {
        for (const auto& l : lines)
            if (!l.error && l.text == text)
                return true;
        return false;
    }
    std::size_t ErrorCount() const {
        std::size_t n = 0;
        for (const auto& l : lines)
            n += l.error ? 1 : 0;
        return n;
    }
    void Clear() { lines.clear(); }

    std::vector<Line> lines;
};

}  // namespace rr
