/*
 * Ties one canvas to the browser: it creates the WebGL2 context, fits the drawing buffer to the
 * canvas's size on screen and passes input and life-cycle events to the sink. Browser events enter
 * through free callbacks, whose userData is the page, and go on to the On methods, which convert
 * or filter them before calling sink_; without a sink they go no further. The scale_ that
 * UpdateSize works out also turns pointer positions from CSS pixels into drawing-buffer pixels, so
 * after a resize positions are right only once UpdateSize has run.
 */
#include "engine/web/WebPage.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

namespace rr {
namespace {

enum PointerKind { kDown = 0, kUp = 1, kMove = 2 };

EM_BOOL OnTouch(int eventType, const EmscriptenTouchEvent* event, void* userData) {
    auto* page = static_cast<WebPage*>(userData);
    // A cancelled touch counts as an up, so a finger that the browser takes away does not stay
    // down.
    const int kind = eventType == EMSCRIPTEN_EVENT_TOUCHSTART  ? kDown
                     : eventType == EMSCRIPTEN_EVENT_TOUCHMOVE ? kMove
                                                               : kUp;
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        // The list also holds fingers that rest unchanged; passing those on would repeat their
        // downs or end them early.
        if (!touch.isChanged)
            continue;
        // Browser ids may start at 0, so finger 0 becomes pointer 1 and the primary pointer is
        // left to the mouse.
        page->OnPointer(kind, static_cast<PointerId>(touch.identifier) + 1,
                        static_cast<double>(touch.targetX), static_cast<double>(touch.targetY));
    }
    // Handled here, so the browser neither scrolls nor sends the same finger again as a mouse.
    return EM_TRUE;
}

EM_BOOL OnMouse(int eventType, const EmscriptenMouseEvent* event, void* userData) {
    auto* page = static_cast<WebPage*>(userData);
    // Button 0 is the main one. A move is let through unchecked, because its button field does not
    // tell of a press.
    if (eventType != EMSCRIPTEN_EVENT_MOUSEMOVE && event->button != 0)
        return EM_FALSE;
    const int kind = eventType == EMSCRIPTEN_EVENT_MOUSEDOWN ? kDown
                     : eventType == EMSCRIPTEN_EVENT_MOUSEUP ? kUp
                                                             : kMove;
    page->OnPointer(kind, kPrimaryPointer, static_cast<double>(event->targetX),
                    static_cast<double>(event->targetY));
    return EM_TRUE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* userData) {
    static_cast<WebPage*>(userData)->OnHidden(event->hidden != 0);
    return EM_FALSE;
}

EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* event, void* userData) {
    // Repeats are dropped so that holding Escape goes back once.
    if (event->repeat || std::strcmp(event->key, "Escape") != 0)
        return EM_FALSE;
    static_cast<WebPage*>(userData)->OnBack();
    return EM_TRUE;
}

EM_BOOL OnContext(int eventType, const void*, void* userData) {
    static_cast<WebPage*>(userData)->OnContextLost(eventType == EMSCRIPTEN_EVENT_WEBGLCONTEXTLOST);
    // Taken, so the browser restores the context when it can.
    return EM_TRUE;
}

}  // namespace
}  // namespace rr

// The page's leaving and coming back from the browser's page cache have no html5 callback of
// their own: they are heard here and handed to the page object.
extern "C" EMSCRIPTEN_KEEPALIVE void rr_web_page_shown(void* page, int shown) {
    // The script passes shown while the page keeps hidden, hence the comparison with 0.
    static_cast<rr::WebPage*>(page)->OnHidden(shown == 0);
}

// clang-format off
EM_JS(void, rr_listen_page_hide, (void* page), {
    window.addEventListener(
        "pagehide", function() { _rr_web_page_shown(page, 0); });
    // clang-format on
    window.addEventListener(
        "pageshow", function() { _rr_web_page_shown(page, 1); });
});

// The page's safe-area insets in CSS pixels, written to out as left, top, right, bottom. CSS
// tells them only to a style, so a hidden element is padded by them and measured.
// clang-format off
EM_JS(void, rr_safe_area_insets, (double* out), {
    let probe = document.getElementById("railring-safe-area");
    if (!probe) {
        probe = document.createElement("div");
        probe.id = "railring-safe-area";
        // The padding takes top, right, bottom, left. The computed style gives each side back in
        // pixels, such as "47px", which parseFloat reads as 47.
        probe.style.cssText = "position:fixed;left:0;top:0;width:0;height:0;visibility:hidden;" +
            "pointer-events:none;padding:env(safe-area-inset-top) env(safe-area-inset-right) " +
            "env(safe-area-inset-bottom) env(safe-area-inset-left)";
        document.body.appendChild(probe);
    }
    const style = window.getComputedStyle(probe);
    HEAPF64[out >> 3] = parseFloat(style.paddingLeft) || 0;
    HEAPF64[(out >> 3) + 1] = parseFloat(style.paddingTop) || 0;
    HEAPF64[(out >> 3) + 2] = parseFloat(style.paddingRight) || 0;
    HEAPF64[(out >> 3) + 3] = parseFloat(style.paddingBottom) || 0;
});
// clang-format on

namespace rr {

WebPage::OpenResult WebPage::Open(const std::string& canvasSelector) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
        emscripten_webgl_create_context(canvasSelector.c_str(), &attributes);
    OpenResult result;
    // Failure gives zero or a negative code; page then stays null and error says why.
    if (context <= 0) {
        result.error = "this browser cannot draw WebGL2 on " + canvasSelector;
        return result;
    }
    // GL calls go to the current context, so this comes before anything draws or RendererName
    // asks.
    emscripten_webgl_make_context_current(context);
    result.page.reset(new WebPage(canvasSelector, static_cast<int>(context)));
    result.page->Listen();
    result.page->UpdateSize();
    return result;
}

WebPage::WebPage(std::string canvasSelector, int context)
    : selector_(std::move(canvasSelector)), context_(context) {}

WebPage::~WebPage() {
    const char* target = selector_.c_str();
    emscripten_set_touchstart_callback(target, nullptr, EM_FALSE, nullptr);
    emscripten_set_touchend_callback(target, nullptr, EM_FALSE, nullptr);
    emscripten_set_touchcancel_callback(target, nullptr, EM_FALSE, nullptr);
    emscripten_set_touchmove_callback(target, nullptr, EM_FALSE, nullptr);
    emscripten_set_mousedown_callback(target, nullptr, EM_FALSE, nullptr);
    emscripten_set_mouseup_callback(target, nullptr, EM_FALSE, nullptr);
    emscripten_set_mousemove_callback(target, nullptr, EM_FALSE, nullptr);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
    emscripten_set_webglcontextlost_callback(target, nullptr, EM_FALSE, nullptr);
    emscripten_set_webglcontextrestored_callback(target, nullptr, EM_FALSE, nullptr);
    emscripten_webgl_destroy_context(context_);
}

void WebPage::Listen() {
    const char* target = selector_.c_str();
    emscripten_set_touchstart_callback(target, this, EM_FALSE, OnTouch);
    emscripten_set_touchend_callback(target, this, EM_FALSE, OnTouch);
    emscripten_set_touchcancel_callback(target, this, EM_FALSE, OnTouch);
    emscripten_set_touchmove_callback(target, this, EM_FALSE, OnTouch);
    emscripten_set_mousedown_callback(target, this, EM_FALSE, OnMouse);
    emscripten_set_mouseup_callback(target, this, EM_FALSE, OnMouse);
    emscripten_set_mousemove_callback(target, this, EM_FALSE, OnMouse);
    emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibility);
    // Heard on the window, since a canvas gets key events only while it has the focus.
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnKey);
    emscripten_set_webglcontextlost_callback(target, this, EM_FALSE, OnContext);
    emscripten_set_webglcontextrestored_callback(target, this, EM_FALSE, OnContext);
    rr_listen_page_hide(this);
}

// Stored as a plain pointer: the sink must outlive its use here or be replaced by null, which
// stops the calls.
void WebPage::SetSink(IWebPageSink* sink) {
    sink_ = sink;
}

bool WebPage::UpdateSize() {
    double cssWidth = 0.0;
    double cssHeight = 0.0;
    emscripten_get_element_css_size(selector_.c_str(), &cssWidth, &cssHeight);
    // A ratio below 1, as on a zoomed-out page, is raised to 1; the upper limit bounds the number
    // of pixels to draw.
    const double ratio = std::clamp(emscripten_get_device_pixel_ratio(), 1.0, kMaxPixelRatio);
    // At least one pixel each way, so a canvas with no layout size still gets a valid buffer.
    const Int2 size{std::max(1, static_cast<int>(std::lround(cssWidth * ratio))),
                    std::max(1, static_cast<int>(std::lround(cssHeight * ratio)))};
    // Taken from the rounded width, and before the early return, as the CSS width can change while
    // the pixel size stays the same. With a width of 333 and a ratio of 1.5, 499.5 rounds to 500
    // and the scale is about 1.5015.
    scale_ = cssWidth > 0.0 ? static_cast<double>(size.x) / cssWidth : ratio;
    if (size == size_)
        return false;
    size_ = size;
    // Setting the size clears the drawing buffer, even when the value is the same, so it is done
    // only on a change.
    emscripten_set_canvas_element_size(selector_.c_str(), size.x, size.y);
    double css[4] = {0.0, 0.0, 0.0, 0.0};
    rr_safe_area_insets(css);
    // The insets are brought to drawing-buffer pixels: 47 CSS pixels at a scale of 2 become 94.
    insets_ =
        ScreenInsets{static_cast<float>(css[0] * scale_), static_cast<float>(css[1] * scale_),
                     static_cast<float>(css[2] * scale_), static_cast<float>(css[3] * scale_)};
    return true;
}

std::string WebPage::RendererName() const {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // A string must not be built from null, which GL returns when it cannot answer.
    return name != nullptr ? name : "unknown";
}

void WebPage::OnPointer(int kind, PointerId pointer, double cssX, double cssY) {
    if (sink_ == nullptr)
        return;
    const Vec2 position(static_cast<float>(cssX * scale_), static_cast<float>(cssY * scale_));
    if (kind == kDown)
        sink_->PointerDown(pointer, position);
    else if (kind == kUp)
        sink_->PointerUp(pointer, position);
    else
        sink_->PointerMove(pointer, position);
}

void WebPage::OnBack() {
    if (sink_ != nullptr)
        sink_->Back();
}

void WebPage::OnHidden(bool hidden) {
    // Hiding a page fires both its visibility change and, when it is left, its page hide:
    // the game hears of it once.
    if (hidden == hidden_)
        return;
    // Recorded even without a sink, so a sink set later hears of the next change only, not of the
    // present state.
    hidden_ = hidden;
    if (sink_ == nullptr)
        return;
    if (hidden)
        sink_->Hidden();
    else
        sink_->Shown();
}

void WebPage::OnContextLost(bool lost) {
    if (lost == lost_)
        return;
    lost_ = lost;
    if (sink_ == nullptr)
        return;
    if (lost)
        sink_->ContextLost();
    else
        sink_->ContextRestored();
}

}  // namespace rr
