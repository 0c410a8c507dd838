#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/Json.h"

namespace rr {

// Thrown when a text is larger or nested deeper than the game ever writes or ships.
struct JsonBoundsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The one way stored texts and designer files are parsed. The JSON parser recurses
// once per nesting level, so a text nested a hundred thousand deep would overflow
// the stack: the depth is measured by a flat scan first and a text past the bound
// is refused before the parser sees it.
class BoundedJsonReader {
  public:
    // Deeper than any record of the game (the field text is four levels deep).
    static constexpr std::size_t kMaxDepth = 64;
    // Far above the largest field the largest grid can hold, far below what would
    // hurt a phone to read.
    static constexpr std::size_t kMaxBytes = std::size_t{16} << 20;

    // The parsed text. Throws JsonBoundsError for a text past the bounds and the
    // parser's Json::parse_error for one that is not JSON.
    static Json Parse(std::string_view text, std::size_t maxBytes = kMaxBytes,
                      std::size_t maxDepth = kMaxDepth);

    // The member where the parser stops on text, as a path such as "waves[1].enemiesPerCell"
    // ("" for the top level, or when the text parses). Every error the parser raises, a
    // number past a double's range included, stops it at the member being read.
    static std::string FaultPath(std::string_view text);

    // Why text is past the bounds, or an empty text when it is within them.
    static std::string CheckBounds(std::string_view text, std::size_t maxBytes = kMaxBytes,
                                   std::size_t maxDepth = kMaxDepth);
};

}  // namespace rr
