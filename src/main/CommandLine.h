#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace rr {

enum class AutoplayMode { None, Drive, Full };

// What the command line asked for.
struct Options {
    std::string assets;
    std::string save;
    std::string analytics;
    bool newGame = false;
    std::optional<std::uint32_t> seed;
    bool headless = false;
    std::optional<long long> frames;
    std::optional<int> untilLevel;
    // A finished level (from 0) to replay on a store of its own once the saved game has started;
    // the run ends when the replay is left.
    std::optional<int> replayLevel;
    AutoplayMode autoplay = AutoplayMode::None;
    std::string screenshot;
    int windowWidth = 540;
    int windowHeight = 960;
    bool stats = false;
    bool dumpSave = false;
    // A file exported from the game (the JSON that --dump-save prints) to put in place of the
    // save, which is kept as SAVE.bak; the game then exits.
    std::string importSave;
    // Where a game's log lines are kept: railring.log beside the save.
    std::string logFile;
    // The game's diagnostic lines are printed on the terminal as well as kept in the log.
    bool logToTerminal = false;
};

// The parsed options, or the exit code to leave with (0 after --help, 2 for bad
// options, with the one line already printed).
struct ParsedOptions {
    std::optional<Options> options;
    int exitCode = 0;
};

ParsedOptions ParseCommandLine(int argc, char** argv, const std::string& defaultAssets,
                               const std::string& defaultSave);

}  // namespace rr
