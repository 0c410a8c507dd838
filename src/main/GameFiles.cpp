#include "main/GameFiles.h"

#include <cstdio>
#include <filesystem>

#include "app/SceneSettingsReader.h"
#include "engine/FileAssetSource.h"
#include "engine/SqliteKeyValueStore.h"
#include "main/SaveDump.h"

namespace rr {

OpenedGameFiles OpenGameFiles(const Options& options, ILog& log) {
    OpenedGameFiles result;
    result.exitCode = 2;
    auto opened = SqliteKeyValueStore::Open(options.save, log);
    if (!opened.store) {
        std::fprintf(stderr, "railring: cannot use the save file: %s\n", opened.error.c_str());
        return result;
    }
    IKeyValueStore& store = *opened.store;

    if (options.dumpSave) {
        std::printf("%s\n", DumpStore(store).c_str());
        result.exitCode = 0;
        return result;
    }

    std::error_code ec;
    if (!std::filesystem::is_directory(options.assets, ec)) {
        std::fprintf(stderr, "railring: the assets folder \"%s\" does not exist (see --assets)\n",
                     options.assets.c_str());
        return result;
    }
    auto data = DesignerData::Load(FileAssetSource(options.assets));
    if (!data.ok()) {
        std::fprintf(stderr, "railring: %s\n", data.error().Message().c_str());
        return result;
    }
    auto scene = ReadSceneSettings("scene.json", data.value().scene);
    if (!scene.ok()) {
        std::fprintf(stderr, "railring: %s\n", scene.error().Message().c_str());
        return result;
    }

    if (options.newGame) {
        // A new game forgets the old one in one step, so a kill now leaves the old save whole.
        store.Transaction([&store] {
            for (const auto& key : store.Keys())
                store.DeleteKey(key);
        });
    }
    result.files = GameFiles{std::move(opened.store), std::move(data.value()), scene.value()};
    result.exitCode = 0;
    return result;
}

}  // namespace rr
