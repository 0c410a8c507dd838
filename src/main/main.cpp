#include <clocale>
#include <cstdio>
#include <random>

#include "engine/StderrLog.h"
#include "engine/StorePaths.h"
#include "main/CommandLine.h"
#include "main/GameFiles.h"
#include "main/GameSession.h"
#include "main/HeadlessGame.h"
#include "main/TerminationSignals.h"
#if RAILRING_HAS_WINDOW_MODULE
#include <future>

#include "main/WindowModule.h"
#endif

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
    StderrLog log;
    OpenedGameFiles opened = OpenGameFiles(options, log);
    if (!opened.files)
        return opened.exitCode;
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
