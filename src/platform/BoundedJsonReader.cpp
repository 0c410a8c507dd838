/*
 * Scans the text once in a loop for size and bracket depth, and hands it to the JSON parser only
 * when both are within bounds.
 */
#include "platform/BoundedJsonReader.h"

#include <fmt/format.h>

namespace rr {

std::string BoundedJsonReader::CheckBounds(std::string_view text, std::size_t maxBytes,
                                           std::size_t maxDepth) {
    if (text.size() > maxBytes)
        return fmt::format("the text is {} bytes, more than the {} the game reads", text.size(),
                           maxBytes);
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Brackets inside a string are plain text: the value "[[[" adds no depth.
        if (inString) {
            if (c == '\\')
                ++i;  // the escaped character cannot end the string
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Counted before the comparison, so a maxDepth of 2 accepts "[[" and refuses a third
            // bracket.
            if (++depth > maxDepth)
                return fmt::format("the text is nested deeper than {} levels", maxDepth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A stray closing bracket at depth 0 is skipped, which keeps the unsigned count from
            // wrapping; malformed text is left for the parser to reject.
            --depth;
        }
    }
    return {};
}

Json BoundedJsonReader::Parse(std::string_view text, std::size_t maxBytes, std::size_t maxDepth) {
    if (std::string fault = CheckBounds(text, maxBytes, maxDepth); !fault.empty())
        throw JsonBoundsError(fault);
    return Json::parse(text.begin(), text.end());
}

}  // namespace rr
