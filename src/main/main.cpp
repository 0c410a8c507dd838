#include <clocale>
#include <cstdio>
#include <filesystem>
#include <random>

#include "app/SceneSettingsReader.h"
#include "engine/FileAssetSource.h"
#include "engine/SqliteKeyValueStore.h"
#include "engine/StderrLog.h"
#include "engine/StorePaths.h"
#include "level/DesignerData.h"
#include "main/CommandLine.h"
#include "main/HeadlessGame.h"
#include "main/SaveDump.h"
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
    auto opened = SqliteKeyValueStore::Open(options.save, log);
    if (!opened.store) {
        std::fprintf(stderr, "railring: cannot use the save file: %s\n", opened.error.c_str());
        return 2;
    }
    IKeyValueStore& store = *opened.store;

    if (options.dumpSave) {
        std::printf("%s\n", DumpStore(store).c_str());
        return 0;
    }

    std::error_code ec;
    if (!std::filesystem::is_directory(options.assets, ec)) {
        std::fprintf(stderr, "railring: the assets folder \"%s\" does not exist (see --assets)\n",
                     options.assets.c_str());
        return 2;
    }
    auto data = DesignerData::Load(FileAssetSource(options.assets));
    if (!data.ok()) {
        std::fprintf(stderr, "railring: %s\n", data.error().Message().c_str());
        return 2;
    }

    auto settings = ReadSceneSettings("scene.json", data.value().scene);
    if (!settings.ok()) {
        std::fprintf(stderr, "railring: %s\n", settings.error().Message().c_str());
        return 2;
    }

    if (options.newGame) {
        // A new game forgets the old one in one step, so a kill now leaves the old save whole.
        store.Transaction([&store] {
            for (const auto& key : store.Keys())
                store.DeleteKey(key);
        });
    }
    if (!options.seed)
        options.seed = std::random_device{}();

    if (options.headless)
        return RunHeadlessGame(options, std::move(data.value()), settings.value(), store);
#if RAILRING_HAS_DESKTOP
    return RunDesktopGame(options, std::move(data.value()), settings.value(), store);
#else
    std::fprintf(stderr, "railring: this build has no window; run with --headless\n");
    return 2;
#endif
}
