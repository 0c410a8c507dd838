#pragma once

#include <memory>
#include <string>

#include "engine/web/IWebPageSink.h"
#include "platform/Int2.h"
#include "platform/ScreenInsets.h"

namespace rr {

// The page the game runs in: a WebGL2 context on its canvas, drawn at the canvas's CSS size
// times the device pixel ratio (at most kMaxPixelRatio: the sharpest phones, of ratio 3, get
// every pixel of their screens, so the display's texts are as crisp as the page's own), and the
// canvas's touch, mouse, visibility and context events handed to a sink as they arrive.
class WebPage {
  public:
    static constexpr double kMaxPixelRatio = 3.0;

    struct OpenResult {
        std::unique_ptr<WebPage> page;
        std::string error;
    };

    // Opens the context on the canvas that canvasSelector names (e.g. "#canvas").
    static OpenResult Open(const std::string& canvasSelector);

    ~WebPage();
    WebPage(const WebPage&) = delete;
    WebPage& operator=(const WebPage&) = delete;

    // Events go to sink from now on; nullptr drops them.
    void SetSink(IWebPageSink* sink);

    // Sizes the drawing buffer to the canvas as it is laid out now and reads the page's
    // safe-area insets anew when it changed; true when the size changed.
    bool UpdateSize();
    Int2 DrawableSize() const { return size_; }
    // The edges a notch, rounded corners or a home bar cover, in drawing-buffer pixels.
    const ScreenInsets& SafeInsets() const { return insets_; }
    // Drawing-buffer pixels per CSS pixel.
    double PixelScale() const { return scale_; }
    bool ContextLost() const { return lost_; }
    std::string RendererName() const;

    // Called by the page's own listeners.
    void OnPointer(int kind, PointerId pointer, double cssX, double cssY);
    void OnHidden(bool hidden);
    void OnContextLost(bool lost);
    void OnBack();

  private:
    WebPage(std::string canvasSelector, int context);
    void Listen();

    std::string selector_;
    int context_ = 0;
    IWebPageSink* sink_ = nullptr;
    Int2 size_{0, 0};
    ScreenInsets insets_;
    double scale_ = 1.0;
    bool hidden_ = false;
    bool lost_ = false;
};

}  // namespace rr
