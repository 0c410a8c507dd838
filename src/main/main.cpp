#include <clocale>
#include <cstdio>
#include <random>

#include "engine/StderrLog.h"
#include "engine/StorePaths.h"
#include "main/CommandLine.h"
#include "main/GameFiles.h"
#include "main/GameSession.h"
#include "main/HeadlessGame.h"
#if RAILRING_HAS_DESKTOP
#include "main/WindowedGame.h"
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

    ParsedOptions parsed = ParseCommandLine(argc, argv, RAILRING_DEFAULT_ASSETS,
                                            StorePaths::DefaultSavePath().string());
    if (!parsed.options)
        return parsed.exitCode;
    Options options = *parsed.options;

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
        return RunHeadlessGame(session);
    }
#if RAILRING_HAS_DESKTOP
    return RunDesktopGame(options, std::move(*opened.files), log);
#else
    std::fprintf(stderr, "railring: this build has no window; run with --headless\n");
    return 2;
#endif
}
