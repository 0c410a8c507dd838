/*
 * Turns the query of a page address into PageOptions. ParsePageQuery cuts the text at each '&',
 * splits a part at its first '=', and only then decodes name and value, so encoded separators stay
 * inside the text they belong to. A bad part adds a line to errors and changes no option, so
 * parsing goes on to the end and earlier good values stand.
 */
#include "main/web/PageQuery.h"

#include <cctype>
#include <charconv>
#include <limits>

#include <fmt/format.h>

namespace rr {
namespace {

// Gives 0 to 15, or -1 for a character that is no hex digit; Decode tests for that before it uses
// the value.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A form-encoded part of a query as text: '+' is a space and %XX a byte; a '%' that starts no
// byte stays as it is.
std::string Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
                   HexDigit(text[i + 2]) >= 0) {
            // "%41" gives 4 * 16 + 1 = 65, the letter A; the two digits are then skipped. In "%4"
            // or "%zz" the '%' is copied and the rest is read as plain text.
            out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<std::uint32_t> ParseSeed(const std::string& text) {
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0])))
        return std::nullopt;
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be the number, so "12x" fails on ptr. The 64-bit value lets 4294967296
    // be read and then refused by the range check, while a number too long even for 64 bits comes
    // back in ec.
    if (ec != std::errc() || ptr != end || value > std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

}  // namespace

PageOptions ParsePageQuery(std::string_view query) {
    PageOptions options;
    if (!query.empty() && query.front() == '?')
        query.remove_prefix(1);
    std::size_t start = 0;
    // Using <= lets an empty query or one ending in '&' give a last empty part, which is skipped;
    // after the last part start is size + 1 and the loop ends.
    while (start <= query.size()) {
        std::size_t end = query.find('&', start);
        if (end == std::string_view::npos)
            end = query.size();
        const std::string_view part = query.substr(start, end - start);
        // Moved on before the empty part is skipped, or "a&&b" would never get past its second
        // '&'.
        start = end + 1;
        if (part.empty())
            continue;
        // With no '=' this is npos and the name is the whole part; "seed=a=b" has the value "a=b".
        const std::size_t equals = part.find('=');
        const std::string name = Decode(part.substr(0, equals));
        const bool hasValue = equals != std::string_view::npos;
        const std::string value = hasValue ? Decode(part.substr(equals + 1)) : std::string();
        // A switch is on when named with no value (or 1 or true).
        const auto readSwitch = [&](bool& on) {
            if (!hasValue || value.empty() || value == "1" || value == "true")
                on = true;
            else
                options.errors.push_back(fmt::format(
                    "the page option {} takes no value, not \"{}\"; ignored", name, value));
        };
        if (name == "new-game") {
            readSwitch(options.newGame);
        } else if (name == "verbose") {
            readSwitch(options.verbose);
        } else if (name == "seed") {
            if (const auto seed = ParseSeed(value))
                options.seed = seed;
            else
                options.errors.push_back(fmt::format(
                    "the page option seed needs a whole number from 0 to {}, not \"{}\"; ignored",
                    std::numeric_limits<std::uint32_t>::max(), value));
        } else if (name == "autoplay") {
            if (value == "none")
                options.autoplay = AutoplayMode::None;
            else if (value == "drive")
                options.autoplay = AutoplayMode::Drive;
            else if (value == "full")
                options.autoplay = AutoplayMode::Full;
            else
                options.errors.push_back(fmt::format(
                    "the page option autoplay is none, drive or full, not \"{}\"; ignored", value));
        } else if (name == "still") {
            if (value == "on" || value == "off")
                options.stillPicture = value == "on";
            else
                options.errors.push_back(
                    fmt::format("the page option still is on or off, not \"{}\"; ignored", value));
        } else {
            options.errors.push_back(fmt::format(
                "unknown page option \"{}\" (known: new-game, seed=N, autoplay=none|drive|full, "
                "still=on|off, verbose); ignored",
                name));
        }
    }
    return options;
}

}  // namespace rr
