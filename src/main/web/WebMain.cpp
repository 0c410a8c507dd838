// The game's entry point in a browser page.

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <emscripten/emscripten.h>

#include "app/SceneSettingsReader.h"
#include "engine/FileAssetSource.h"
#include "engine/StderrLog.h"
#include "engine/web/LocalStorage.h"
#include "engine/web/LocalStorageKeyValueStore.h"
#include "engine/web/WebAudioDevice.h"
#include "engine/web/WebPage.h"
#include "engine/web/WebVibration.h"
#include "level/DesignerData.h"
#include "main/web/PageQuery.h"
#include "main/web/WebGame.h"

namespace {

// Where the build puts the designer data and the glyph atlas in the page's file system.
const char* const kAssets = "/assets";
const char* const kFontAtlas = "/fonts/glyphs.atlas";

// Everything the page keeps for as long as it is open.
struct WebApp {
    rr::StderrLog log;
    rr::LocalStorage storage;
    std::unique_ptr<rr::LocalStorageKeyValueStore> store;
    std::unique_ptr<rr::WebPage> page;
    // Made before the game and kept after it, as the game plays on them.
    std::unique_ptr<rr::WebAudioDevice> audio;
    rr::WebVibration vibration;
    std::unique_ptr<rr::WebGame> game;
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
    if (Module.onGameStarted)
        Module.onGameStarted();
});
// clang-format on

int main() {
    using namespace rr;
    // Lives as long as the page: the frames that follow main's return use it.
    auto* app = new WebApp();

    char* query = rr_page_query();
    const PageOptions options = ParsePageQuery(query);
    std::free(query);
    for (const std::string& error : options.errors)
        app->log.Error(error);

    if (options.newGame) {
        // As on the desktop, a new game keeps the old one beside it, replacing an older copy.
        if (const auto old = app->storage.GetItem(LocalStorageKeyValueStore::kItem)) {
            std::string why;
            if (!app->storage.SetItem(LocalStorageKeyValueStore::kBackupItem, *old, why))
                app->log.Error("the old game cannot be kept beside the new one: " + why);
        }
    }
    app->store = std::make_unique<LocalStorageKeyValueStore>(app->storage, app->log);
    if (options.newGame) {
        LocalStorageKeyValueStore& store = *app->store;
        store.Transaction([&store] {
            for (const auto& key : store.Keys())
                store.DeleteKey(key);
        });
        store.Flush();
    }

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
    rr_offer_page_functions(app->game.get());
    emscripten_set_main_loop_arg(RunFrame, app, 0, false);
    return 0;
}
