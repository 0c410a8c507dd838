#include "main/GameFiles.h"

#include <cstdio>
#include <filesystem>

#include <fmt/format.h>

#include "app/SceneSettingsReader.h"
#include "engine/FileAssetSource.h"
#include "engine/SaveLock.h"
#include "engine/SqliteKeyValueStore.h"
#include "engine/StorePaths.h"
#include "main/SaveDump.h"
#include "main/SaveTransfer.h"
#include "persistence/SaveFormat.h"

namespace rr {

ImportOutcome ImportSaveFile(SqliteKeyValueStore& store, const std::filesystem::path& file) {
    ImportOutcome outcome;
    const SaveTransfer::Checked checked = SaveTransfer::CheckFile(file);
    std::string error = checked.error;
    const std::filesystem::path backup = StorePaths::BackupPath(store.Path());
    const bool hadSave = !store.Keys().empty();
    const bool kept = checked && (!hadSave || store.CopyTo(backup, error));
    if (!kept || !SaveTransfer::Replace(*checked.save, store, error)) {
        outcome.line =
            fmt::format("cannot import \"{}\": {}; the save is unchanged", file.string(), error);
        return outcome;
    }
    outcome.imported = true;
    outcome.line = fmt::format(
        "imported \"{}\" into \"{}\"{}", file.string(), store.Path().string(),
        hadSave ? fmt::format("; the old save is kept as \"{}\"", backup.string()) : std::string());
    return outcome;
}

OpenedGameFiles OpenGameFiles(const Options& options, ILog& log) {
    OpenedGameFiles result;
    result.exitCode = 2;
    auto openStore = [&] {
        auto opened = SqliteKeyValueStore::Open(options.save, log);
        if (!opened.store)
            std::fprintf(stderr, "railring: cannot use the save file: %s\n", opened.error.c_str());
        return opened;
    };
    if (options.dumpSave) {
        // Printing the save only reads it, as any reader of the store may while a game writes
        // it, so it runs beside a game and takes no lock that would turn a starting game away.
        auto opened = openStore();
        if (!opened.store)
            return result;
        std::printf("%s\n", DumpStore(*opened.store).c_str());
        result.exitCode = 0;
        return result;
    }
    // Taken before the save is opened and held as long as the files, so a second game on this
    // save stops without touching any of the save's files. A path that names no file is left
    // to the store's open to refuse.
    std::error_code ec;
    const std::filesystem::path savePath = options.save.empty()
                                               ? std::filesystem::path()
                                               : std::filesystem::absolute(options.save, ec);
    SaveLock::AcquireResult held;
    if (!savePath.empty() && !ec) {
        held = SaveLock::Acquire(savePath);
        if (!held) {
            std::fprintf(stderr, "railring: %s\n", held.error.c_str());
            return result;
        }
    }
    auto opened = openStore();
    if (!opened.store)
        return result;
    IKeyValueStore& store = *opened.store;

    // A newer game's save is neither read nor written over (--new-game included).
    if (const std::string refusal = SaveFormat::Refusal(store); !refusal.empty()) {
        std::fprintf(stderr, "railring: cannot use the save file \"%s\": %s\n",
                     opened.store->Path().c_str(), refusal.c_str());
        return result;
    }
    if (!options.importSave.empty()) {
        const ImportOutcome outcome = ImportSaveFile(*opened.store, options.importSave);
        std::fprintf(outcome.imported ? stdout : stderr, "railring: %s\n", outcome.line.c_str());
        result.exitCode = outcome.imported ? 0 : 2;
        return result;
    }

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
        std::string error;
        if (!opened.store->ClearKeepingCopy(StorePaths::BackupPath(opened.store->Path()), error)) {
            std::fprintf(stderr, "railring: cannot start a new game, the save is unchanged: %s\n",
                         error.c_str());
            return result;
        }
    }
    result.files = GameFiles{std::move(opened.store), std::move(data.value()), scene.value(),
                             std::move(held.lock)};
    result.exitCode = 0;
    return result;
}

}  // namespace rr
