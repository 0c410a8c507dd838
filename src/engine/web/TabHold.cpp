/*
 * Links a TabHold to the page's tab script in both directions. Listen gives the script the
 * object's address, which comes back as the untyped pointer of the two exported functions and is
 * cast to call HandOver or Lost. Those two share one pair of callbacks, and the first call to
 * arrive uses up both.
 */
#include "engine/web/TabHold.h"

#include <utility>

#include <emscripten/emscripten.h>

extern "C" EMSCRIPTEN_KEEPALIVE void rr_tab_hand_over(void* hold) {
    static_cast<rr::TabHold*>(hold)->HandOver();
}
extern "C" EMSCRIPTEN_KEEPALIVE void rr_tab_lost(void* hold) {
    static_cast<rr::TabHold*>(hold)->Lost();
}

// clang-format off
EM_JS(int, rr_tab_holds, (), {
    return !Module.railringTab || Module.railringTab.holds() ? 1 : 0;
});

// A null hold forgets the calls.
EM_JS(void, rr_tab_listen, (void* hold), {
    if (!Module.railringTab)
        return;
    if (!hold) {
        Module.railringTab.listen(null, null);
        return;
    }
    Module.railringTab.listen(function() { _rr_tab_hand_over(hold); },
                              function() { _rr_tab_lost(hold); });
});
// clang-format on

namespace rr {

TabHold::~TabHold() {
    if (handOver_ || lost_)
        rr_tab_listen(nullptr);
}

bool TabHold::Holds() const {
    return rr_tab_holds() != 0;
}

void TabHold::Listen(std::function<void()> handOver, std::function<void()> lost) {
    handOver_ = std::move(handOver);
    lost_ = std::move(lost);
    // Registered last, so both callbacks are in place before the script can call.
    rr_tab_listen(this);
}

void TabHold::HandOver() {
    // Taken out first: the call may end everything that would call it again.
    if (auto call = std::exchange(handOver_, {}); call) {
        // Drops the other callback too, so a Lost that follows a hand-over does nothing.
        lost_ = {};
        call();
    }
}

void TabHold::Lost() {
    if (auto call = std::exchange(lost_, {}); call) {
        handOver_ = {};
        call();
    }
}

}  // namespace rr
