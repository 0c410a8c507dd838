#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "main/CommandLine.h"

namespace rr {

// What the page's address asked for: the same choices as the command line's --new-game,
// --seed and --autoplay, written as ?new-game&seed=N&autoplay=none|drive|full, and still=on|off
// for measuring the frame with and without the picture of the still objects kept between
// frames, and verbose for every log line on the console.
struct PageOptions {
    bool newGame = false;
    std::optional<std::uint32_t> seed;
    AutoplayMode autoplay = AutoplayMode::None;
    std::optional<bool> stillPicture;
    // ?verbose: the console shows every log line, the game's diagnostic lines and its
    // information lines too; without it only the errors that are not diagnostic.
    bool verbose = false;
    // One line for each option that is unknown or has a bad value; such an option is ignored.
    std::vector<std::string> errors;
};

// Reads a location's query, with or without its leading '?'. Names and values may be
// percent-encoded.
PageOptions ParsePageQuery(std::string_view query);

}  // namespace rr
