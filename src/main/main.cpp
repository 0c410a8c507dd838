#include <clocale>
#include <cstdio>
#include <ctime>
#include <random>
#include <string>

#include <fmt/format.h>

#include "engine/LogFile.h"
#include "engine/RoutedLog.h"
#include "engine/StderrLog.h"
#include "engine/StorePaths.h"
#include "main/CommandLine.h"
#include "main/DiagnosticLines.h"
#include "main/GameFiles.h"
#include "main/GameSession.h"
#include "main/HeadlessGame.h"
#include "main/TerminationSignals.h"
#if RAILRING_HAS_WINDOW_MODULE
#include <future>

#include "main/WindowModule.h"
#endif

namespace {

// The time now as "2027-01-04 10:20:11".
std::string UtcNow() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    char text[32] = {};
    if (::gmtime_r(&now, &parts) == nullptr ||
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts) == 0)
        return "an unknown time";
    return text;
}

}  // namespace

#ifndef RAILRING_DEFAULT_ASSETS
#define RAILRING_DEFAULT_ASSETS "assets"
#endif

int main(int argc, char** argv) {
    using namespace rr;
    std::setlocale(LC_ALL, "");
    // Stored texts and number parsing must not depend on the player's locale; only
    // the head-up display's number format reads it.
    std::setlocale(LC_NUMERIC, "C");

    // First, so that a signal at any moment from here on ends the game as a quit does.
    TerminationSignals::Install();
    ParsedOptions parsed = ParseCommandLine(argc, argv, RAILRING_DEFAULT_ASSETS,
                                            StorePaths::DefaultSavePath().string());
    if (!parsed.options)
        return parsed.exitCode;
    Options options = *parsed.options;

#if RAILRING_HAS_WINDOW_MODULE
    // The window's libraries take longer to load than the game's files, so they load meanwhile.
    std::future<WindowModule::OpenResult> loading;
    if (!options.headless && !options.dumpSave)
        loading = std::async(std::launch::async, &WindowModule::Open);
#endif
    StderrLog terminal;
    RoutedLog log(terminal, &IsDiagnosticLine, RoutedLog::Routes{true, options.logToTerminal});
    OpenedGameFiles opened = OpenGameFiles(options, log);
    if (!opened.files)
        return opened.exitCode;
    // Opened only once the save is held, so that two games never write one log.
    if (LogFile::OpenResult kept = LogFile::Open(options.logFile); kept.file) {
        // Runs follow each other in one file; this line, in the file only, tells where each
        // begins.
        kept.file->Write("info", fmt::format("railring started at {} UTC on the save {}", UtcNow(),
                                             options.save));
        log.KeepIn(std::move(kept.file));
    } else {
        std::fprintf(stderr,
                     "railring: the log \"%s\" cannot be written (%s); its lines are not kept\n",
                     options.logFile.c_str(), kept.error.c_str());
    }
    if (!options.seed)
        options.seed = std::random_device{}();

    if (options.headless) {
        GameFiles& files = *opened.files;
        GameSession session(std::move(files.store), std::move(files.data), files.scene, log,
                            SessionSettings::FromOptions(options), HeadlessFrontEnd());
        return RunHeadlessGame(session, options.stats);
    }
#if RAILRING_HAS_WINDOW_MODULE
    const WindowModule::OpenResult window = loading.get();
    if (!window.run) {
        std::fprintf(stderr, "railring: the window cannot be started: %s; run with --headless\n",
                     window.error.c_str());
        return 2;
    }
    return window.run(options, *opened.files, log);
#else
    std::fprintf(stderr, "railring: this build has no window; run with --headless\n");
    return 2;
#endif
}
