#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/SceneSettings.h"
#include "designer/DesignerData.h"
#include "engine/render/Renderer.h"
#include "engine/web/IWebPageSink.h"
#include "engine/web/LocalStorageKeyValueStore.h"
#include "engine/web/WebPage.h"
#include "main/GameSession.h"
#include "main/HudPainter.h"
#include "main/web/PageQuery.h"

namespace rr {

// The game session in a browser page: run one frame per animation frame of the page. It draws
// into the page's canvas, takes the page's fingers and mouse, saves when the page is hidden or
// left, and builds its drawing anew when the browser gives back a lost context.
class WebGame final : public IWebPageSink {
  public:
    // What the page needs to build the game; the store and the page outlive the game.
    struct Parts {
        WebPage& page;
        LocalStorageKeyValueStore& store;
        ILog& log;
        DesignerData data;
        SceneSettings scene;
        PageOptions options;
        // The glyph atlas the build baked.
        std::string fontAtlas;
        // Where the game's sound plays; none is silent.
        IAudioDevice* audio = nullptr;
        // The phone's vibration; none has none.
        IVibration* vibration = nullptr;
    };

    // The started game, or nothing and why it could not start.
    static std::unique_ptr<WebGame> Start(Parts parts, std::string& error);

    ~WebGame() override;
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;

    // One frame of the page's animation: game and drawing, then the store's write when the
    // frame changed it.
    void Frame();

    GameSession& Session() { return session_; }
    // Called after every switch into or out of a replay, once the drawing is bound to the new
    // game, for what the page binds to the game's panels.
    void SetRebuilt(std::function<void()> rebuilt) { rebuilt_ = std::move(rebuilt); }

    // Another tab takes the game over: it is saved here as a hidden page saves it, and this
    // page stops for good.
    void HandOver();
    // Stops for good without saving: no more frames, and the page's events are dropped.
    void Stop();

    // The store as the desktop's --dump-save prints it.
    std::string DumpSave() const;
    // The upgrade buttons and the drive control as the display drew them last, in CSS pixels,
    // as one JSON object of name to {x, y, width, height}.
    std::string Controls();
    // The text of the notice that progress is not being saved while it shows, else empty.
    std::string SaveNotice();
    // What the frames asked of the GPU, as one JSON object: "busiest", the frame with the most
    // draw calls so far, and "counted", the last frame drawn once more as a counting frame
    // (see Renderer::CountFragments), each a line of FrameWorkReport; "frames" and "copied",
    // the frames drawn and those that copied the still picture.
    std::string FrameWorkJson();

    void PointerDown(PointerId pointer, const Vec2& position) override;
    void PointerUp(PointerId pointer, const Vec2& position) override;
    void PointerMove(PointerId pointer, const Vec2& position) override;
    void Hidden() override;
    void Shown() override;
    void ContextLost() override;
    void ContextRestored() override;
    void Back() override;

  private:
    WebGame(Parts parts, const SessionSettings& settings, const SessionFrontEnd& frontEnd);
    // Makes the renderer and what draws through it in the current context.
    std::string BuildDrawing();
    // Points the renderer and the display's painter at the game now playing.
    void BindDrawing();
    void Draw();
    // The game hears that it lost the focus and is paused, as a phone app that is left, and
    // saves; the store is written at once. False when the browser did not keep it.
    bool SaveAsLeft();

    WebPage& page_;
    LocalStorageKeyValueStore& store_;
    ILog& log_;
    std::string fontAtlas_;
    GameSession session_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<HudPainter> hud_;
    HudPainter::Fonts fonts_;
    // Whether the page asked for the still picture on or off; else the renderer's choice.
    std::optional<bool> stillPicture_;
    RenderStats busiest_;
    std::uint32_t busiestDraws_ = 0;
    std::uint64_t framesDrawn_ = 0;
    std::uint64_t framesCopied_ = 0;

    std::function<void()> rebuilt_;
    double lastFrameMs_ = 0.0;
    bool stopped_ = false;
};

}  // namespace rr
