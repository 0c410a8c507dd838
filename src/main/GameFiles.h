#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/SceneSettings.h"
#include "designer/DesignerData.h"
#include "engine/SaveLock.h"
#include "engine/SqliteKeyValueStore.h"
#include "main/CommandLine.h"
#include "platform/IKeyValueStore.h"
#include "platform/ILog.h"

namespace rr {

// What a run on this machine is played from: the save file, the designer data of the assets
// folder and the scene settings read from it.
struct GameFiles {
    std::unique_ptr<SqliteKeyValueStore> store;
    DesignerData data;
    SceneSettings scene;
    // Keeps other games off the save for as long as these files are played.
    std::unique_ptr<SaveLock> saveLock;
};

// The result of opening the game's files: the files, or the exit code to leave with, the
// reason already printed in one line (0 after --dump-save, which prints the save).
struct OpenedGameFiles {
    std::optional<GameFiles> files;
    int exitCode = 0;
};

// How putting an exported save in place of the save went, in the one line that says so.
struct ImportOutcome {
    bool imported = false;
    std::string line;
};

// Puts the save exported to file in place of store's once every slot of it reads, keeping the
// old save as SAVE.bak as a new game does; a file that does not read changes nothing.
ImportOutcome ImportSaveFile(SqliteKeyValueStore& store, const std::filesystem::path& file);

// Opens the save named by the options (and prints it for --dump-save), loads and checks the
// designer data and the scene settings, and for --new-game keeps the old game aside as
// SAVE.bak and empties the save; --import-save puts an exported save in its place the same
// way and ends the run. A save that another game holds is not opened at all.
OpenedGameFiles OpenGameFiles(const Options& options, ILog& log);

}  // namespace rr
