/*
 * Runs one game session in a browser page. Start builds the session and its drawing and then makes
 * the game the page's event sink; from there Frame steps the session by the measured time and
 * flushes the store, while the session draws through the callback set in the constructor. Input
 * and page events are posted to the session's loop. The renderer can be missing while the session
 * lives on, so the drawing is built and bound apart from the session and every use of it checks
 * for that. Once stopped_ is set, Frame does nothing.
 */
#include "main/web/WebGame.h"

#include <fstream>
#include <iterator>
#include <random>

#include <emscripten/emscripten.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/GameRoot.h"
#include "engine/EngineCore.h"
#include "engine/FrameLoop.h"
#include "engine/render/FrameWorkReport.h"
#include "engine/ui/UiCanvas.h"
#include "engine/web/BrowserNumberSeparators.h"
#include "main/GameLooks.h"
#include "main/SaveDump.h"
#include "ui/UiContainer.h"

namespace rr {
namespace {

// The first frame has no earlier one to measure from, so it is given this length in seconds.
constexpr float kFirstFrameTime = 1.0f / 60.0f;

// Analytics events go to a file in the page's memory: the page has nowhere else to send them.
const char* const kAnalyticsPath = "/tmp/analytics.jsonl";

}  // namespace
}  // namespace rr

// When the first frame was drawn, in milliseconds after the page's navigation began.
// clang-format off
EM_JS(void, rr_mark_first_frame, (), { window.railringFirstFrameMs = performance.now(); });
// Whether the browser reports that the player asked the system for less motion.
EM_JS(int, rr_prefers_reduced_motion, (), {
    return typeof matchMedia === "function" && matchMedia("(prefers-reduced-motion: reduce)").matches ? 1 : 0;
});
// clang-format on

namespace rr {

// Returns null with error filled when the drawing cannot be built; the session is then never
// started and the page never gets this game as its sink. Settings and front end are filled before
// parts is moved into the constructor, as they read from it.
std::unique_ptr<WebGame> WebGame::Start(Parts parts, std::string& error) {
    SessionSettings settings;
    settings.seed = parts.options.seed.value_or(std::random_device{}());
    settings.autoplay = parts.options.autoplay;
    settings.analyticsFile = kAnalyticsPath;
    settings.progress = parts.options.autoplay != AutoplayMode::None ? stdout : nullptr;
    settings.separators = ReadBrowserNumberSeparators();
    SessionFrontEnd frontEnd;
    const Int2 size = parts.page.DrawableSize();
    frontEnd.screenSize = Vec2(static_cast<float>(size.x), static_cast<float>(size.y));
    frontEnd.safeInsets = parts.page.SafeInsets();
    frontEnd.audio = parts.audio;
    frontEnd.vibration = parts.vibration;
    frontEnd.reducedMotion = rr_prefers_reduced_motion() != 0;
    std::unique_ptr<WebGame> game(new WebGame(std::move(parts), settings, frontEnd));
    error = game->BuildDrawing();
    if (!error.empty())
        return nullptr;
    game->session_.Start();
    game->page_.SetSink(game.get());
    return game;
}

// Both callbacks hold this, so the object must stay at one address while the session can call
// them. After a rebuild the drawing is bound again before rebuilt_ is told, so that listener finds
// the camera and canvas already in place.
WebGame::WebGame(Parts parts, const SessionSettings& settings, const SessionFrontEnd& frontEnd)
    : page_(parts.page),
      store_(parts.store),
      log_(parts.log),
      fontAtlas_(std::move(parts.fontAtlas)),
      session_(parts.store, std::move(parts.data), parts.scene, parts.log, settings, frontEnd),
      stillPicture_(parts.options.stillPicture) {
    session_.SetDraw([this] { Draw(); });
    session_.SetRebuilt([this] {
        BindDrawing();
        if (rebuilt_)
            rebuilt_();
    });
}

// Runs before the members are destroyed: the page loses its pointer to this game, and the session
// can no longer call Draw while renderer_ and hud_ go away.
WebGame::~WebGame() {
    page_.SetSink(nullptr);
    session_.SetDraw({});
}

// Used by Start and again by ContextRestored. The painter goes before the renderer because it was
// made with that renderer's overlay. The new renderer is kept in a local until every step that can
// fail has passed, so after an error renderer_ is null and Draw returns at once.
std::string WebGame::BuildDrawing() {
    hud_.reset();
    renderer_.reset();
    auto renderer = std::make_unique<Renderer>();
    if (std::string error = renderer->Init(); !error.empty())
        return "the renderer cannot start: " + error;
    std::ifstream in(fontAtlas_, std::ios::binary);
    const std::vector<std::uint8_t> baked((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    if (std::string error; !renderer->Fonts().Load(baked, fontAtlas_, error))
        return error;
    // The build bakes the regular face first and the bold one second.
    const HudPainter::Fonts fonts{0, renderer->Fonts().FontCount() > 1 ? 1 : 0};
    // An atlas with a single face gives bold index 0, so world text then uses the regular face.
    renderer->SetWorldTextFont(fonts.bold);
    renderer->RegisterProceduralMeshes();
    RegisterGameLooks(*renderer);
    // Without a still option the renderer keeps its own setting. The choice is applied here
    // because each rebuild makes a new renderer.
    if (stillPicture_)
        renderer->UseStillLayer(*stillPicture_);
    renderer_ = std::move(renderer);
    fonts_ = fonts;
    BindDrawing();
    return {};
}

// Ties the renderer to the session's present camera and canvas, so it must run whenever either
// side is replaced. If the session is rebuilt while there is no renderer, nothing is done here;
// BuildDrawing binds them once it succeeds.
void WebGame::BindDrawing() {
    if (!renderer_)
        return;
    renderer_->SetCamera(&session_.CameraNode(), CameraLens{45.0f, 0.3f, 250.0f});
    hud_ = std::make_unique<HudPainter>(session_.Canvas(), renderer_->Overlay(), fonts_);
}

void WebGame::Draw() {
    // A lost context draws nothing, and the game goes on without its pictures until it is back.
    if (!renderer_ || page_.ContextLost())
        return;
    renderer_->ShowFlashes(!session_.Root().feedbackContainer->settings->ReducedMotion().Value());
    hud_->Paint();
    const Int2 size = page_.DrawableSize();
    renderer_->Render(session_.Engine().scene, size.x, size.y);
    // The extra pass made for FrameWorkJson is no frame of the game, so it must not change the
    // totals or the busiest frame.
    if (renderer_->CountingFragments())
        return;
    const RenderStats& stats = renderer_->LastStats();
    const std::uint32_t draws = stats.Draws();
    // All the stats come from one frame, the first with the highest draw count: after 120, 150 and
    // 150 draws the second frame is kept.
    if (draws > busiestDraws_) {
        busiestDraws_ = draws;
        busiest_ = stats;
    }
    ++framesDrawn_;
    framesCopied_ += stats.stillCopied ? 1 : 0;
}

// The totals are written first, then the scene is drawn once more with fragment counting on,
// without stepping the game. "counted" is left out when there is no renderer or the context is
// lost, since Draw would return early and LastStats would not belong to a counting pass.
std::string WebGame::FrameWorkJson() {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["frames"] = framesDrawn_;
    out["copied"] = framesCopied_;
    out["busiest"] = FrameWorkReport::Line(busiest_.work);
    if (renderer_ && !page_.ContextLost()) {
        renderer_->CountFragments(true);
        Draw();
        renderer_->CountFragments(false);
        out["counted"] = FrameWorkReport::Line(renderer_->LastStats().work);
    }
    return out.dump();
}

void WebGame::Frame() {
    if (stopped_)
        return;
    // The new size and insets reach the session before Step, so this very frame is laid out and
    // drawn for them.
    if (page_.UpdateSize()) {
        const Int2 size = page_.DrawableSize();
        session_.SetScreenSize(Vec2(static_cast<float>(size.x), static_cast<float>(size.y)));
        session_.SetSafeInsets(page_.SafeInsets());
    }
    const double now = emscripten_get_now();
    const bool first = session_.Frames() == 0;
    // Milliseconds to seconds: 5033 after 5000 gives 0.033. The subtraction is done in double,
    // since after an hour a float could tell times only 0.25 ms apart.
    const float elapsed = static_cast<float>((now - lastFrameMs_) / 1000.0);
    lastFrameMs_ = now;
    session_.Step(FrameLoop::ClampDesktopFrameTime(first ? kFirstFrameTime : elapsed));
    // Flushed after each step; the result is not looked at here, while SaveAsLeft does report it.
    store_.Flush();
    if (first) {
        rr_mark_first_frame();
        const Int2 size = page_.DrawableSize();
        log_.Info(
            fmt::format("first frame drawn: {} x {} pixels at {:.2f} pixels per CSS pixel "
                        "on {}",
                        size.x, size.y, page_.PixelScale(), page_.RendererName()));
    }
}

std::string WebGame::DumpSave() const {
    return DumpStore(store_);
}

// Describes the controls as JSON. Rectangles are divided by the pixel scale to give CSS pixels: at
// scale 2, a left edge at 200 becomes 100. A control whose pointer is null has no key, so a reader
// must allow for missing names.
std::string WebGame::Controls() {
    const UiContainer& ui = *session_.Root().uiContainer;
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    const double scale = page_.PixelScale();
    auto put = [&](const char* name, const IUiObject* element) {
        if (element == nullptr)
            return;
        const UiScreenRect rect = session_.Canvas().ScreenRect(*element);
        out[name] = {{"x", rect.min.x / scale},
                     {"y", rect.min.y / scale},
                     {"width", (rect.max.x - rect.min.x) / scale},
                     {"height", (rect.max.y - rect.min.y) / scale}};
    };
    put("add", ui.addButton ? ui.addButton->button : nullptr);
    put("merge", ui.mergeButton ? ui.mergeButton->button : nullptr);
    put("speed", ui.speedButton ? ui.speedButton->button : nullptr);
    put("damage", ui.damageButton ? ui.damageButton->button : nullptr);
    put("drive", ui.trainControlPanel ? ui.trainControlPanel->trigger : nullptr);
    put("export", ui.pausePanel ? ui.pausePanel->exportButton : nullptr);
    put("import", ui.pausePanel ? ui.pausePanel->importButton : nullptr);
    put("pause", ui.pausePanel ? ui.pausePanel->pauseButton : nullptr);
    put("resume", ui.pausePanel ? ui.pausePanel->resumeButton : nullptr);
    put("textSize", ui.pausePanel ? ui.pausePanel->textSizeButton : nullptr);
    put("credits", ui.creditsPanel ? ui.creditsPanel->creditsButton : nullptr);
    put("back", ui.creditsPanel ? ui.creditsPanel->backButton : nullptr);
    out["replaying"] = session_.Replaying();
    // The pause panel's own buttons and the level list's rows only while they show.
    auto shown = [](const IUiFadeGroup* group) {
        // A panel still fading in or out counts as shown, as any alpha above zero is enough.
        return group != nullptr && group->Alpha() > 0.0f;
    };
    auto putShown = [&](const char* name, const IUiObject* element) {
        if (element != nullptr && element->ActiveInHierarchy())
            put(name, element);
    };
    const LevelListPanel* levels = ui.levelListPanel;
    if (ui.pausePanel && shown(ui.pausePanel->cg)) {
        putShown("resume", ui.pausePanel->resumeButton);
        putShown("sound", ui.pausePanel->soundButton);
        putShown("vibration", ui.pausePanel->vibrationButton);
        putShown("motion", ui.pausePanel->motionButton);
        putShown("quit", ui.pausePanel->quitButton);
        putShown("driveSwitch", ui.pausePanel->driveButton);
        if (ui.howToPlayPanel)
            putShown("howToPlay", ui.howToPlayPanel->howToPlayButton);
        if (levels) {
            putShown("levels", levels->levelsButton);
            putShown("leaveReplay", levels->backButton);
        }
    }
    if (ui.howToPlayPanel && shown(ui.howToPlayPanel->cg))
        putShown("rulesBack", ui.howToPlayPanel->backButton);
    if (ui.finishLevelPanel && shown(ui.finishLevelPanel->cg)) {
        putShown("next", ui.finishLevelPanel->nextButton);
        if (levels)
            putShown("finishLevels", levels->finishLevelsButton);
    }
    if (levels && levels->Shown()) {
        putShown("levelListClose", levels->closeButton);
        nlohmann::ordered_json list = nlohmann::ordered_json::object();
        list["total"] = levels->TotalText();
        list["entries"] = nlohmann::ordered_json::array();
        for (std::size_t i = 0; i < levels->entries.size(); ++i) {
            const LevelListPanel::Entry& entry = levels->entries[i];
            const UiScreenRect rect = session_.Canvas().ScreenRect(*entry.button);
            // The position in entries is the level number, counted from 0, and is what Replayable
            // is asked with, so the list must stay in level order.
            const auto level = static_cast<std::int32_t>(i);
            list["entries"].push_back({{"level", level},
                                       {"name", entry.name ? entry.name->Text() : ""},
                                       {"best", entry.best ? entry.best->Text() : ""},
                                       {"state", entry.state ? entry.state->Text() : ""},
                                       {"replayable", levels->Replayable(level)},
                                       {"x", rect.min.x / scale},
                                       {"y", rect.min.y / scale},
                                       {"width", (rect.max.x - rect.min.x) / scale},
                                       {"height", (rect.max.y - rect.min.y) / scale}});
        }
        out["levelList"] = list;
    }
    out["reducedMotion"] = session_.Root().feedbackContainer->settings->ReducedMotion().Value();
    return out.dump();
}

std::string WebGame::SaveNotice() {
    const UiSaveNotice* notice = session_.Root().uiContainer->saveNotice;
    return notice != nullptr ? notice->ShownText() : std::string();
}

// Posted to the loop, not acted on here; note that the loop takes the position first and the
// pointer second.
void WebGame::PointerDown(PointerId pointer, const Vec2& position) {
    session_.Loop().PostPointerDown(position, pointer);
}

void WebGame::PointerUp(PointerId pointer, const Vec2& position) {
    session_.Loop().PostPointerUp(position, pointer);
}

void WebGame::PointerMove(PointerId, const Vec2&) {}

void WebGame::Back() {
    session_.Loop().PostBack();
}

// Tells the game that it lost focus and is paused, and delivers those events at once, because no
// further frame may come to do it. Only then is the store flushed, so that whatever the game saved
// on hearing them is included. True needs both the flush and the session's own report of saved
// progress.
bool WebGame::SaveAsLeft() {
    session_.Loop().PostFocusChanged(false);
    session_.Loop().PostPaused(true);
    session_.Loop().DeliverEvents();
    return store_.Flush() && session_.ProgressSaved();
}

// Saves while the game is still running, then stops it for good; a second call does nothing, so
// the outcome is logged once.
void WebGame::HandOver() {
    if (stopped_)
        return;
    const bool saved = SaveAsLeft();
    Stop();
    if (saved)
        log_.Info("the game is saved and goes on in another tab; this page has stopped");
    else
        log_.Error(
            "the game goes on in another tab without this page's last progress, which the "
            "browser does not keep; this page has stopped");
}

// Final, unlike Hidden: with the sink removed the page has no game to send a later Shown to, which
// would resume the main loop, and stopped_ makes Frame return even if it is called again.
void WebGame::Stop() {
    if (stopped_)
        return;
    stopped_ = true;
    page_.SetSink(nullptr);
    emscripten_pause_main_loop();
}

void WebGame::Hidden() {
    // A hidden page gets no more frames, so the game hears of it and saves right here.
    const bool kept = SaveAsLeft();
    emscripten_pause_main_loop();
    if (kept)
        log_.Info("the page is hidden: the game is saved and paused");
    else
        log_.Error(
            "the page is hidden: the game is paused, but not saved: the browser does not "
            "keep it");
}

// The events are only posted, without DeliverEvents, since frames follow again. The clock is reset
// before the loop resumes; after ten minutes away the next frame would otherwise measure 600
// seconds.
void WebGame::Shown() {
    session_.Loop().PostFocusChanged(true);
    session_.Loop().PostPaused(false);
    // The time the page was away is no frame time.
    lastFrameMs_ = emscripten_get_now();
    emscripten_resume_main_loop();
    log_.Info("the page is shown again: the game goes on");
}

// Nothing is torn down here: Draw asks the page about the context itself, and ContextRestored
// replaces the old renderer.
void WebGame::ContextLost() {
    log_.Info("the drawing context is lost; the game goes on undrawn until it is back");
}

// Builds the renderer, fonts and painter anew while the session stays as it is. If that fails, the
// game goes on without pictures, because renderer_ is left null.
void WebGame::ContextRestored() {
    if (std::string error = BuildDrawing(); !error.empty()) {
        log_.Error("the drawing cannot be built again: " + error);
        return;
    }
    log_.Info("the drawing context is back; everything is drawn again");
}

}  // namespace rr
