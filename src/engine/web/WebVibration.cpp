/*
 * Passes positive durations to the browser's navigator.vibrate through inlined JavaScript, and
 * drops zero or negative ones before the call.
 */
#include "engine/web/WebVibration.h"

#include <emscripten/emscripten.h>

// clang-format off
EM_JS(void, rr_web_vibrate, (int milliseconds), {
    if (navigator.vibrate)
        navigator.vibrate(milliseconds);
});
// clang-format on

namespace rr {

void WebVibration::Vibrate(int milliseconds) {
    if (milliseconds > 0)
        rr_web_vibrate(milliseconds);
}

}  // namespace rr
