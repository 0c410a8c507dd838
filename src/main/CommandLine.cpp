/*
 * Turns argv into an Options value, or into an exit code once the help text or an error line is
 * printed. Options are first declared on a CLI11 app, each bound to a field of Options or to a
 * local, so parsing writes straight into them. After a successful parse the locals of the options
 * that were given are copied over, the window size is checked by hand, and the paths that depend
 * on the save are worked out last.
 */
#include "main/CommandLine.h"

#include <cstdio>
#include <filesystem>
#include <map>

#include <CLI/CLI.hpp>

namespace rr {

namespace {

// A check with a message a person can act on (CLI11's own range checks print the
// whole range of a double).
CLI::Validator WholeNumberAtLeast(long long least, const std::string& what) {
    // CLI11 takes an empty string from a validator as acceptance and any other text as the error
    // message. The "N" stands for the value in the help.
    return CLI::Validator(
        [least, what](std::string& v) {
            std::size_t used = 0;
            long long n = 0;
            try {
                // stoll throws when there are no digits or the number does not fit, and otherwise
                // stops at the first character it cannot use.
                n = std::stoll(v, &used);
            } catch (const std::exception&) {
                return "expected " + what;
            }
            // Comparing used with the length refuses trailing text: "12abc" gives n = 12 but used
            // = 2 of 5.
            return used == v.size() && n >= least ? std::string() : "expected " + what;
        },
        "N");
}

}  // namespace

ParsedOptions ParseCommandLine(int argc, char** argv, const std::string& defaultAssets,
                               const std::string& defaultSave) {
    Options o;
    // Set before the options are declared, because capture_default_str copies the value held at
    // that moment into the help.
    o.assets = defaultAssets;
    o.save = defaultSave;
    CLI::App app{"Railring: a train on a loop of rails, its cannons, and waves of zombies."};
    app.add_option("--assets", o.assets, "folder of the designer data")->capture_default_str();
    app.add_option("--save", o.save, "the save file")->capture_default_str();
    app.add_option("--analytics", o.analytics,
                   "where analytics events are appended (default: beside the save)");
    app.add_flag("--new-game", o.newGame,
                 "start a new game; the old save is kept beside it as SAVE.bak");
    // Parsed into a local, with the option pointer kept, so that "--seed 0" can be told from no
    // seed at all.
    std::uint32_t seed = 0;
    auto* seedOpt =
        app.add_option("--seed", seed, "seed of the random generator, for repeatable runs");
    app.add_flag("--headless", o.headless, "run without a window, every frame 1/60 s");
    long long frames = 0;
    auto* framesOpt = app.add_option("--frames", frames, "stop after this many frames")
                          ->check(WholeNumberAtLeast(1, "a whole number above 0"));
    int untilLevel = 0;
    auto* untilOpt =
        app.add_option("--until-level", untilLevel,
                       "stop once this level has started; it counts from 0, while the head-up "
                       "display and the progress lines count from 1: 1 stops as LEVEL 2 starts")
            ->check(WholeNumberAtLeast(0, "a level number of 0 or more"));
    int replayLevel = 0;
    auto* replayOpt =
        app.add_option("--replay-level", replayLevel,
                       "replay this level of the list (from 0, as --until-level counts) at once, "
                       "as the level list does: it plays from its start on a store of its own "
                       "and leaves the save as it was but for the records; the run ends when the "
                       "replay is left (its finish panel's button, or BACK on the pause panel); "
                       "a level not finished yet is refused in one line, with exit status 2")
            ->check(WholeNumberAtLeast(0, "a level number of 0 or more"));
    // The transformer swaps the word for its enum value, whatever its case, so "FULL" gives
    // AutoplayMode::Full; an unknown word fails the parse.
    const std::map<std::string, AutoplayMode> modes{
        {"none", AutoplayMode::None}, {"drive", AutoplayMode::Drive}, {"full", AutoplayMode::Full}};
    app.add_option("--autoplay", o.autoplay,
                   "play by itself through the controls: none, drive or full")
        ->transform(CLI::CheckedTransformer(modes, CLI::ignore_case));
    app.add_option("--screenshot", o.screenshot, "write the last frame to this PNG");
    std::string window;
    // The default in this text is typed by hand and has to match windowWidth and windowHeight in
    // Options.
    auto* windowOpt = app.add_option("--window", window, "window size WxH (default 540x960)");
    app.add_flag("--stats", o.stats,
                 "print when the first frame is done, and frame, game and drawing times and peak "
                 "memory at exit");
    auto* dumpOpt =
        app.add_flag("--dump-save", o.dumpSave, "print the save as one JSON object and exit");
    // Giving this together with --dump-save is a parse error, so at most one of the two reaches
    // the caller.
    app.add_option("--import-save", o.importSave,
                   "put the save exported to FILE (as --dump-save prints it) in place of the "
                   "save, keeping the old one as SAVE.bak, and exit")
        ->excludes(dumpOpt)
        ->option_text("FILE");
    app.add_flag("--log-to-terminal", o.logToTerminal,
                 "print every log line on the terminal, the game's diagnostic lines too (by "
                 "default those are kept only in railring.log beside the save)");

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        std::fputs(app.help().c_str(), stdout);
        return {std::nullopt, 0};
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "railring: %s (see --help)\n", e.what());
        return {std::nullopt, 2};
    }
    // An option converts to true only if it was given, so the optionals left out stay empty.
    if (*seedOpt)
        o.seed = seed;
    if (*framesOpt)
        o.frames = frames;
    if (*untilOpt)
        o.untilLevel = untilLevel;
    if (*replayOpt)
        o.replayLevel = replayLevel;
    if (*windowOpt) {
        int w = 0, h = 0;
        char rest = 0;
        // The extra %c catches trailing text: "540x960" fills two fields and passes, "540x960p"
        // fills three and "540" one, and both are refused. Each side may be 64 to 8192, ends
        // included.
        if (std::sscanf(window.c_str(), "%dx%d%c", &w, &h, &rest) != 2 || w < 64 || h < 64 ||
            w > 8192 || h > 8192) {
            std::fprintf(stderr, "railring: --window expects WxH such as 540x960, not \"%s\"\n",
                         window.c_str());
            return {std::nullopt, 2};
        }
        o.windowWidth = w;
        o.windowHeight = h;
    }
    // Worked out after parsing so that it follows --save. A bare file name has an empty parent
    // path, which puts the log in the working directory.
    o.logFile = (std::filesystem::path(o.save).parent_path() / "railring.log").string();
    if (o.analytics.empty()) {
        o.analytics = (std::filesystem::path(o.save).parent_path() / "analytics.jsonl").string();
    }
    return {o, 0};
}

}  // namespace rr
