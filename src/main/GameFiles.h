#pragma once

#include <memory>
#include <optional>

#include "app/SceneSettings.h"
#include "engine/SaveLock.h"
#include "level/DesignerData.h"
#include "main/CommandLine.h"
#include "platform/IKeyValueStore.h"
#include "platform/ILog.h"

namespace rr {

// What a run on this machine is played from: the save file, the designer data of the assets
// folder and the scene settings read from it.
struct GameFiles {
    std::unique_ptr<IKeyValueStore> store;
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

// Opens the save named by the options (and prints it for --dump-save), loads and checks the
// designer data and the scene settings, and for --new-game keeps the old game aside as
// SAVE.bak and empties the save. A save that another game holds is not opened further.
OpenedGameFiles OpenGameFiles(const Options& options, ILog& log);

}  // namespace rr
