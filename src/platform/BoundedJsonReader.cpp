#include "platform/BoundedJsonReader.h"

#include <fmt/format.h>

#include <string>
#include <vector>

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

namespace {

// Follows the parser through the text without building it, and keeps the path of the value
// it is reading when the parser stops.
class PathTracker {
  public:
    bool null() { return Value(); }
    bool boolean(bool) { return Value(); }
    bool number_integer(Json::number_integer_t) { return Value(); }
    bool number_unsigned(Json::number_unsigned_t) { return Value(); }
    bool number_float(Json::number_float_t, const Json::string_t&) { return Value(); }
    bool string(Json::string_t&) { return Value(); }
    bool binary(Json::binary_t&) { return Value(); }
    bool start_object(std::size_t) {
        frames_.push_back(Frame{false, {}, 0});
        return true;
    }
    bool key(Json::string_t& name) {
        frames_.back().key = name;
        return true;
    }
    bool end_object() { return End(); }
    bool start_array(std::size_t) {
        frames_.push_back(Frame{true, {}, 0});
        return true;
    }
    bool end_array() { return End(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        failed_ = true;
        return false;
    }

    // The path of the value being read, once the parser has stopped.
    std::string Path() const {
        std::string path;
        for (const Frame& f : frames_) {
            if (f.array) {
                path += fmt::format("[{}]", f.index);
            } else if (!f.key.empty()) {
                path += (path.empty() ? "" : ".") + f.key;
            }
        }
        return failed_ ? path : std::string();
    }

  private:
    struct Frame {
        bool array;
        std::string key;
        std::size_t index;
    };

    // A whole value read: an array moves on to its next element.
    bool Value() {
        if (!frames_.empty() && frames_.back().array)
            ++frames_.back().index;
        return true;
    }
    bool End() {
        frames_.pop_back();
        return Value();
    }

    std::vector<Frame> frames_;
    bool failed_ = false;
};

}  // namespace

std::string BoundedJsonReader::FaultPath(std::string_view text) {
    // The depth was bounded before the first parse, so this second pass cannot recurse deep.
    if (!CheckBounds(text).empty())
        return {};
    PathTracker tracker;
    Json::sax_parse(text.begin(), text.end(), &tracker);
    return tracker.Path();
}

Json BoundedJsonReader::Parse(std::string_view text, std::size_t maxBytes, std::size_t maxDepth) {
    if (std::string fault = CheckBounds(text, maxBytes, maxDepth); !fault.empty())
        throw JsonBoundsError(fault);
    return Json::parse(text.begin(), text.end());
}

}  // namespace rr
