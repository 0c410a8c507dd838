// The game's entry point in a browser page.

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include <emscripten/emscripten.h>
#include <nlohmann/json.hpp>

#include "app/GameRoot.h"
#include "app/SceneSettingsReader.h"
#include "designer/DesignerData.h"
#include "engine/FileAssetSource.h"
#include "engine/RoutedLog.h"
#include "engine/StderrLog.h"
#include "engine/web/HeldBrowserStorage.h"
#include "engine/web/LocalStorage.h"
#include "engine/web/LocalStorageKeyValueStore.h"
#include "engine/web/TabHold.h"
#include "engine/web/WebAudioDevice.h"
#include "engine/web/WebPage.h"
#include "engine/web/WebVibration.h"
#include "main/DiagnosticLines.h"
#include "main/SaveDump.h"
#include "main/SaveFileControls.h"
#include "main/SaveTransfer.h"
#include "main/web/PageQuery.h"
#include "main/web/WebGame.h"
#include "main/web/WebSaveFile.h"
#include "ui/UiContainer.h"

namespace {

// Where the build puts the designer data and the glyph atlas in the page's file system.
const char* const kAssets = "/assets";
const char* const kFontAtlas = "/fonts/glyphs.atlas";

// Everything the page keeps for as long as it is open.
struct WebApp {
    // The page's console: the shell shows "[error]" lines as errors and the rest as plain
    // lines. It shows the errors alone until the page's query asks for every line.
    rr::StderrLog console;
    rr::RoutedLog log{console, &rr::IsDiagnosticLine, rr::RoutedLog::Routes{false, false}};
    rr::LocalStorage storage;
    // One tab of the browser plays on the save, and only that tab writes it.
    rr::TabHold tab;
    rr::HeldBrowserStorage heldStorage{storage, tab};
    std::unique_ptr<rr::LocalStorageKeyValueStore> store;
    std::unique_ptr<rr::WebPage> page;
    // Made before the game and kept after it, as the game plays on them.
    std::unique_ptr<rr::WebAudioDevice> audio;
    rr::WebVibration vibration;
    std::unique_ptr<rr::WebGame> game;
    // The pause panel's export and import, bound to the game's panel and gone before it.
    std::optional<rr::SaveFileControls> saveFile;
};

void RunFrame(void* app) {
    static_cast<WebApp*>(app)->game->Frame();
}

char* Copy(const std::string& text) {
    char* bytes = static_cast<char*>(std::malloc(text.size() + 1));
    std::memcpy(bytes, text.c_str(), text.size() + 1);
    return bytes;
}

}  // namespace

// The answers of the page's test functions, as UTF-8 in memory the caller frees.
extern "C" EMSCRIPTEN_KEEPALIVE char* rr_web_dump_save(void* game) {
    return Copy(static_cast<rr::WebGame*>(game)->DumpSave());
}
extern "C" EMSCRIPTEN_KEEPALIVE char* rr_web_controls(void* game) {
    return Copy(static_cast<rr::WebGame*>(game)->Controls());
}
extern "C" EMSCRIPTEN_KEEPALIVE char* rr_web_notice(void* game) {
    return Copy(static_cast<rr::WebGame*>(game)->SaveNotice());
}
extern "C" EMSCRIPTEN_KEEPALIVE char* rr_web_frame_work(void* game) {
    return Copy(static_cast<rr::WebGame*>(game)->FrameWorkJson());
}

// The store as an exported save file's text, as UTF-8 in memory the caller frees.
extern "C" EMSCRIPTEN_KEEPALIVE char* rr_web_export_save(void* app) {
    return Copy(rr::SaveTransfer::ExportText(*static_cast<WebApp*>(app)->store));
}

// Puts the save of an exported file in place of the page's once every slot of it reads, and
// stops the game playing the old one, whose next save would write it over the new one: the
// page then starts again on the imported game. Answers '' when the save was replaced, else the
// line that says why not, the save unchanged. As UTF-8 in memory the caller frees.
extern "C" EMSCRIPTEN_KEEPALIVE char* rr_web_import_save(void* appPointer, const char* text,
                                                         const char* name) {
    auto* app = static_cast<WebApp*>(appPointer);
    const rr::SaveTransfer::Checked checked = rr::SaveTransfer::Check(text);
    std::string error = checked.error;
    if (checked) {
        rr::LocalStorageKeyValueStore& store = *app->store;
        const nlohmann::ordered_json old = nlohmann::ordered_json::parse(rr::DumpStore(store));
        // As a new game does, the old game is kept beside the imported one, and the import
        // does not go ahead without that copy.
        bool kept = true;
        if (const auto item = app->heldStorage.GetItem(rr::LocalStorageKeyValueStore::kItem)) {
            std::string why;
            kept = app->heldStorage.SetItem(rr::LocalStorageKeyValueStore::kBackupItem, *item, why);
            if (!kept)
                error = "the old game cannot be kept beside it (" + why + ")";
        }
        if (kept && rr::SaveTransfer::Replace(*checked.save, store, error) && store.Flush()) {
            app->log.Info(std::string("imported the save from ") + name);
            app->saveFile.reset();
            app->game.reset();
            emscripten_cancel_main_loop();
            return Copy("");
        }
        // The browser kept nothing, so what the page holds goes back to the old save.
        std::string ignored;
        if (kept)
            rr::SaveTransfer::Replace(old, store, ignored);
        if (error.empty())
            error = "the browser's storage did not take it";
    }
    const std::string line = std::string("the save file ") + name +
                             " cannot be imported: " + error + "; the save is unchanged";
    app->log.Error(line);
    if (app->saveFile)
        app->saveFile->Show("NOT IMPORTED (SEE THE LOG)");
    return Copy(line);
}

// For the pause panel and for tests: the export's text, and an import of a file's text.
// clang-format off
EM_JS(void, rr_offer_save_file_functions, (void* app), {
    function answer(bytes) {
        const text = UTF8ToString(bytes);
        _free(bytes);
        return text;
    }
    function copy(text) {
        const size = lengthBytesUTF8(text) + 1;
        const bytes = _malloc(size);
        stringToUTF8(text, bytes, size);
        return bytes;
    }
    window.railringExportSave = function() {
        return answer(_rr_web_export_save(app));
    };
    window.railringImportSaveWith = function(importer, text, name) {
        const textBytes = copy(text);
        const nameBytes = copy(name);
        const error = answer(_rr_web_import_save(importer, textBytes, nameBytes));
        _free(textBytes);
        _free(nameBytes);
        if (error.length === 0) {
            // The page starts again on the imported save; an address that asked for a new
            // game would otherwise start one over it and keep the import only as the backup.
            const url = new URL(window.location.href);
            url.searchParams.delete('new-game');
            window.location.replace(url.href);
        }
        return error;
    };
    window.railringImportSave = function(text) {
        return window.railringImportSaveWith(app, text, 'given to railringImportSave');
    };
});
// clang-format on

// The page's query, as UTF-8 in memory the caller frees.
// clang-format off
EM_JS(char*, rr_page_query, (), {
    const text = window.location.search || "";
    const size = lengthBytesUTF8(text) + 1;
    const bytes = _malloc(size);
    stringToUTF8(text, bytes, size);
    return bytes;
});
// clang-format on

// For tests and bug reports: the store as --dump-save prints it, and where the controls are.
// clang-format off
EM_JS(void, rr_offer_page_functions, (void* game), {
    function answer(bytes) {
        const text = UTF8ToString(bytes);
        _free(bytes);
        return text;
    }
    window.railringDumpSave = function() {
        return answer(_rr_web_dump_save(game));
    };
    window.railringControls = function() {
        return JSON.parse(answer(_rr_web_controls(game)));
    };
    window.railringNotice = function() {
        return answer(_rr_web_notice(game));
    };
    window.railringFrameWork = function() {
        return JSON.parse(answer(_rr_web_frame_work(game)));
    };
    if (Module.onGameStarted)
        Module.onGameStarted();
});
// clang-format on

// A line over the page that tells the player something the game cannot: it stays until the
// player's first touch or click, which lets the touch through to the game.
// clang-format off
EM_JS(void, rr_show_page_line, (const char* text), {
    const line = document.createElement("div");
    line.id = "railring-page-line";
    line.setAttribute("role", "status");
    line.textContent = UTF8ToString(text);
    line.style.cssText = "position: fixed; left: 12px; right: 12px; top: 30%; padding: 12px; " +
        "border-radius: 8px; background: rgba(110, 18, 12, 0.95); color: #fff; " +
        "font: 16px sans-serif; text-align: center; pointer-events: none; z-index: 10;";
    document.body.appendChild(line);
    window.addEventListener("pointerdown", function() { line.remove(); }, { once: true });
});
// clang-format on

namespace {

// Empties the store for a new game, keeping the old game beside it in the backup item first,
// replacing an older copy. Where the browser keeps neither the copy nor the emptied store, the
// old game stays as it was, to be played on; false then.
bool StartNewGame(WebApp& app) {
    using rr::LocalStorageKeyValueStore;
    if (const auto old = app.heldStorage.GetItem(LocalStorageKeyValueStore::kItem)) {
        std::string why;
        if (!app.heldStorage.SetItem(LocalStorageKeyValueStore::kBackupItem, *old, why)) {
            app.log.Error("a new game is not started: the old game cannot be kept beside it (" +
                          why + "); the old game goes on");
            return false;
        }
    }
    app.store = std::make_unique<LocalStorageKeyValueStore>(app.heldStorage, app.log);
    LocalStorageKeyValueStore& store = *app.store;
    if (!store.Transaction([&store] {
            for (const auto& key : store.Keys())
                store.DeleteKey(key);
        })) {
        app.log.Error(
            "a new game is not started: the browser does not keep the emptied save; the old "
            "game goes on");
        return false;
    }
    return true;
}

// The pause panel's export and import, bound to the game now playing: a download of the save,
// and the page's file chooser.
void BindSaveFile(WebApp& app) {
    using namespace rr;
    app.saveFile.reset();
    PausePanel* panel = app.game->Session().Root().uiContainer->pausePanel;
    if (panel == nullptr)
        return;
    WebApp* held = &app;
    app.saveFile.emplace(
        *panel,
        [held] {
            WebSaveFile::Download(SaveTransfer::kFileName, SaveTransfer::ExportText(*held->store));
            held->log.Info(std::string("exported the save as the download ") +
                           SaveTransfer::kFileName);
            return std::string("EXPORTED AS A DOWNLOAD");
        },
        [held] {
            WebSaveFile::Choose(held);
            return std::string("CHOOSE AN EXPORTED SAVE");
        });
}

}  // namespace

int main() {
    using namespace rr;
    // Lives as long as the page: the frames that follow main's return use it.
    auto* app = new WebApp();

    char* query = rr_page_query();
    const PageOptions options = ParsePageQuery(query);
    std::free(query);
    app->log.SetRoutes(RoutedLog::Routes{options.verbose, options.verbose});

    // The page starts the game once this tab holds the save; another tab may have taken it
    // again meanwhile.
    if (!app->tab.Holds()) {
        app->log.Info("the game went to another tab before it started here");
        return 0;
    }
    for (const std::string& error : options.errors)
        app->log.Error(error);

    // As on the desktop, a new game never costs the old one: it starts only once the old one is
    // kept aside.
    const bool newGameRefused = options.newGame && !StartNewGame(*app);
    if (!app->store)
        app->store = std::make_unique<LocalStorageKeyValueStore>(app->heldStorage, app->log);

    auto data = DesignerData::Load(FileAssetSource(kAssets));
    if (!data.ok()) {
        app->log.Error(data.error().Message());
        return 2;
    }
    auto settings = ReadSceneSettings("scene.json", data.value().scene);
    if (!settings.ok()) {
        app->log.Error(settings.error().Message());
        return 2;
    }
    WebPage::OpenResult opened = WebPage::Open("#canvas");
    if (!opened.page) {
        app->log.Error(opened.error);
        return 2;
    }
    app->page = std::move(opened.page);

    app->audio = WebAudioDevice::Open(app->log);
    std::string error;
    app->game = WebGame::Start(
        WebGame::Parts{*app->page, *app->store, app->log, std::move(data.value()), settings.value(),
                       options, kFontAtlas, app->audio.get(), &app->vibration},
        error);
    if (!app->game) {
        app->log.Error(error);
        return 2;
    }
    // An import may have ended the game already, and the page is starting again.
    app->tab.Listen(
        [app] {
            if (app->game)
                app->game->HandOver();
            if (app->audio)
                app->audio->Silence();
        },
        [app] {
            if (app->game)
                app->game->Stop();
            app->log.Info(
                "another tab took the game without an answer from this page, which "
                "has stopped without saving");
            if (app->audio)
                app->audio->Silence();
        });
    rr_offer_page_functions(app->game.get());
    if (newGameRefused)
        rr_show_page_line(
            "No new game was started: the browser has no room to keep your game aside. Your "
            "game goes on.");
    BindSaveFile(*app);
    // A replay is a game of its own, with a pause panel of its own.
    app->game->SetRebuilt([app] { BindSaveFile(*app); });
    rr_offer_save_file_functions(app);
    emscripten_set_main_loop_arg(RunFrame, app, 0, false);
    return 0;
}
