#include "main/DiagnosticLines.h"

#include <algorithm>
#include <cctype>

namespace rr {

namespace {

// How the rest of a line after its fixed start must look.
enum class Rest {
    None,     // the line is the start alone
    Number,   // a whole number in decimal, nothing after it
    Anything  // the rest is data (a stored text, a position)
};

struct Pattern {
    std::string_view start;
    Rest rest;
};

// Only the exact texts the game writes: a real fault worded close to one of them ("rails:
// cell (2, 3) is recorded twice") is not a diagnostic line.
constexpr Pattern kPatterns[] = {
    {"ON FOCUS CLOSE", Rest::None},
    {"null x", Rest::None},
    {"null y", Rest::None},
    {"NO HIT", Rest::None},
    {"FORCE KILL", Rest::None},
    {"COMPLETE ALL", Rest::None},
    {"UPGRADE SPEED", Rest::None},
    {"social sdk initialised", Rest::None},
    {"social sdk: app activated", Rest::None},
    {"MAX CARRIAGE COUNT", Rest::Number},
    {"rails ", Rest::Number},
    {"HIT ", Rest::Number},
    {"START WAVE EVENT ", Rest::Number},
    {"steps ", Rest::Anything},
    {"SAVE DATA  ", Rest::Anything},
    {"DATA LOADED TRAIN ", Rest::Anything},
    {"DATA LOADED Upgrade ", Rest::Anything},
    {"DATA LOADED ENEMY ", Rest::Anything},
    {"ON DATA LOADED TRAIN 2 ", Rest::Anything},
};

bool IsNumber(std::string_view text) {
    if (!text.empty() && text.front() == '-')
        text.remove_prefix(1);
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
}

}  // namespace

bool IsDiagnosticLine(std::string_view text) {
    for (const Pattern& p : kPatterns) {
        if (text.substr(0, p.start.size()) != p.start)
            continue;
        const std::string_view rest = text.substr(p.start.size());
        switch (p.rest) {
            case Rest::None:
                if (rest.empty())
                    return true;
                break;
            case Rest::Number:
                if (IsNumber(rest))
                    return true;
                break;
            case Rest::Anything:
                return true;
        }
    }
    return false;
}

}  // namespace rr
