/*
 * Builds JSON text by appending to a string that outlives the writer, tracking only the nesting
 * depth, one bit per open container and whether a key was just written. Scalars and opening
 * brackets pass through Separate, which uses that state to decide whether a comma is due. Value
 * walks a ready-made tree by calling the same public methods, so both routes share one formatting
 * path. Keys and strings end in Quoted, which checks UTF-8 and escapes as it copies.
 */
#include "platform/JsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace rr {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The length of the well-formed UTF-8 sequence at the start of text, or 0 when it is not
// one; then `bad` is how many bytes the broken start takes (at least one), so the byte that
// broke it is read again as the start of the next character.
std::size_t Utf8Sequence(std::string_view text, std::size_t& bad) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    // Leads C0 and C1 could only start overlong two-byte forms, and F5 upwards would pass
    // U+10FFFF, so they join stray continuation bytes in the last branch.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After E0, a second byte below A0 would be an overlong form; after ED, one above 9F would
        // encode a surrogate.
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // After F0, a second byte below 90 would be overlong; after F4, one above 8F would pass
        // U+10FFFF.
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else {
        bad = 1;
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const bool fits = i < text.size() && byte(i) >= (i == 1 ? low : 0x80) &&
                          byte(i) <= (i == 1 ? high : 0xBF);
        if (!fits) {
            // For E2 82 41 the third byte fails at i = 2, so two bytes are given up and 41 is read
            // again as "A". Text that ends mid-sequence fails the same way.
            bad = i;
            return 0;
        }
    }
    return length;
}

}  // namespace

void JsonWriter::Separate() {
    // The key has already written any comma and cleared the container's bit, so its value only
    // uses up the flag.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (depth_ == 0)
        return;
    const std::uint64_t bit = std::uint64_t{1} << (depth_ - 1);
    if ((empty_ & bit) != 0) {
        empty_ &= ~bit;
    } else {
        out_ += ',';
    }
}

void JsonWriter::Open(char bracket) {
    // Tested before anything is written, so the throw leaves text and state as they were. It also
    // keeps the shift below at 63 or less.
    if (depth_ == kMaxDepth)
        throw std::length_error("JSON nested too deep to write");
    // Must run before depth_ grows, because the comma belongs to the enclosing container. In
    // [[],1] the inner bracket clears the outer bit here, so the 1 gets its comma.
    Separate();
    out_ += bracket;
    empty_ |= std::uint64_t{1} << depth_;
    ++depth_;
}

void JsonWriter::Close(char bracket) {
    if (depth_ == 0)
        throw std::logic_error("JSON closed more often than opened");
    --depth_;
    empty_ &= ~(std::uint64_t{1} << depth_);
    out_ += bracket;
}

JsonWriter& JsonWriter::BeginObject() {
    Open('{');
    return *this;
}

JsonWriter& JsonWriter::EndObject() {
    Close('}');
    return *this;
}

JsonWriter& JsonWriter::BeginArray() {
    Open('[');
    return *this;
}

JsonWriter& JsonWriter::EndArray() {
    Close(']');
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view name) {
    Separate();
    Quoted(name);
    out_ += ':';
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::Int(std::int64_t value) {
    Separate();
    // The longest value, -9223372036854775808, takes 20 characters, so the conversion cannot run
    // out of room.
    std::array<char, 24> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    out_.append(digits.data(), static_cast<std::size_t>(written.ptr - digits.data()));
    return *this;
}

JsonWriter& JsonWriter::Number(double value) {
    // Decided before Separate, since Null calls it too and a second call could add a stray comma.
    if (!std::isfinite(value))
        return Null();
    Separate();
    // The library's own shortest form of a double, which its dump writes: the same digits and
    // the same choice between 0.001, 1.5 and 1e+16.
    std::array<char, 64> digits{};
    // Returns the end of the digits and writes no terminator. It belongs to the library's internal
    // namespace, so a library update may change it.
    const char* end =
        ::nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), value);
    out_.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
    return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
    Separate();
    out_ += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view text) {
    Separate();
    Quoted(text);
    return *this;
}

JsonWriter& JsonWriter::Null() {
    Separate();
    out_ += "null";
    return *this;
}

JsonWriter& JsonWriter::Value(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return Null();
        case Json::value_t::boolean:
            return Bool(value.get<bool>());
        case Json::value_t::number_integer:
            return Int(value.get<std::int64_t>());
        // Not passed to Int, whose signed parameter would turn 18446744073709551615 into -1.
        case Json::value_t::number_unsigned: {
            Separate();
            std::array<char, 24> digits{};
            const auto written = std::to_chars(digits.data(), digits.data() + digits.size(),
                                               value.get<std::uint64_t>());
            out_.append(digits.data(), static_cast<std::size_t>(written.ptr - digits.data()));
            return *this;
        }
        case Json::value_t::number_float:
            return Number(value.get<double>());
        case Json::value_t::string:
            return String(value.get_ref<const std::string&>());
        case Json::value_t::object:
            // At the depth limit the whole subtree goes to the dump below, where BeginObject would
            // throw.
            if (depth_ == kMaxDepth)
                break;
            BeginObject();
            for (auto it = value.begin(); it != value.end(); ++it) {
                Key(it.key());
                Value(it.value());
            }
            return EndObject();
        case Json::value_t::array:
            if (depth_ == kMaxDepth)
                break;
            BeginArray();
            for (const Json& element : value)
                Value(element);
            return EndArray();
        case Json::value_t::binary:
        case Json::value_t::discarded:
            break;
    }
    // The dump brings no leading comma of its own. Its -1 asks for compact output, false keeps
    // non-ASCII characters unescaped, and replace substitutes bad bytes instead of throwing.
    Separate();
    out_ += value.dump(-1, ' ', false, Json::error_handler_t::replace);
    return *this;
}

JsonWriter& JsonWriter::Cell(Int2 v) {
    BeginObject();
    Key("x").Int(v.x);
    Key("y").Int(v.y);
    Key("magnitude").Number(v.magnitude());
    return EndObject();
}

// Components widen from float to double before printing, so 0.1f is written as
// 0.10000000149011612.
JsonWriter& JsonWriter::Vector(Vec2 v) {
    BeginObject();
    Key("x").Number(v.x);
    Key("y").Number(v.y);
    return EndObject();
}

JsonWriter& JsonWriter::Vector(Vec3 v) {
    BeginObject();
    Key("x").Number(v.x);
    Key("y").Number(v.y);
    Key("z").Number(v.z);
    return EndObject();
}

// Leaves the comma to Key and String, which call Separate first.
void JsonWriter::Quoted(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out_ += '"';
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            std::size_t bad = 0;
            const std::size_t length = Utf8Sequence(text.substr(i), bad);
            if (length > 0) {
                out_.append(text.substr(i, length));
                i += length;
            } else {
                out_ += kReplacement;
                // At least 1 whenever the length is 0, so the loop always advances.
                i += bad;
            }
            continue;
        }
        switch (c) {
            case '"':
                out_ += "\\\"";
                break;
            case '\\':
                out_ += "\\\\";
                break;
            case '\b':
                out_ += "\\b";
                break;
            case '\f':
                out_ += "\\f";
                break;
            case '\n':
                out_ += "\\n";
                break;
            case '\r':
                out_ += "\\r";
                break;
            case '\t':
                out_ += "\\t";
                break;
            default:
                if (c < 0x20) {
                    const char escape[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
                    out_.append(escape, sizeof escape);
                } else {
                    out_ += static_cast<char>(c);
                }
        }
        ++i;
    }
    out_ += '"';
}

}  // namespace rr
