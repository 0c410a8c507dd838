#include "engine/web/WebAudioDevice.h"

#include <emscripten/emscripten.h>

#include <algorithm>

// The script processor's callback reaches the device through this exported function.
extern "C" EMSCRIPTEN_KEEPALIVE void rr_web_audio_pull(void* device, int frames) {
    static_cast<rr::WebAudioDevice*>(device)->Pull(frames);
}

// clang-format off
// The page's audio context, made suspended as browsers make it; the sample rate it runs at,
// or 0 where there is no Web Audio.
EM_JS(int, rr_web_audio_open, (), {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context)
        return 0;
    var audio = { context: new Context(), node: null, away: false, silenced: false };
    // A hidden page plays nothing: its context is suspended until the page is shown again.
    var follow = function() {
        if (audio.away || audio.silenced) {
            if (audio.context.state === "running")
                audio.context.suspend();
        } else if (audio.context.state === "suspended") {
            audio.context.resume();
        }
    };
    var resume = function() {
        if (!audio.away)
            follow();
    };
    audio.resume = resume;
    audio.follow = follow;
    audio.onVisibility = function() {
        audio.away = document.visibilityState === "hidden";
        follow();
    };
    audio.onPageHide = function() {
        audio.away = true;
        follow();
    };
    ["touchstart", "touchend", "mousedown", "keydown"].forEach(function(type) {
        window.addEventListener(type, resume, true);
    });
    document.addEventListener("visibilitychange", audio.onVisibility);
    window.addEventListener("pagehide", audio.onPageHide);
    window.addEventListener("pageshow", audio.onVisibility);
    Module.railringAudio = audio;
    return audio.context.sampleRate | 0;
});

// Starts pulling: each block the processor asks for is mixed into the device's buffer in the
// module's memory and copied out. The memory view is read at every call, as it is replaced
// when the memory grows.
EM_JS(void, rr_web_audio_start, (void* device, float* block, int frames), {
    var audio = Module.railringAudio;
    var node = audio.context.createScriptProcessor(frames, 0, 1);
    node.onaudioprocess = function(event) {
        var out = event.outputBuffer.getChannelData(0);
        _rr_web_audio_pull(device, out.length);
        out.set(HEAPF32.subarray(block >> 2, (block >> 2) + out.length));
    };
    node.connect(audio.context.destination);
    audio.node = node;
});

EM_JS(void, rr_web_audio_close, (), {
    var audio = Module.railringAudio;
    if (!audio)
        return;
    ["touchstart", "touchend", "mousedown", "keydown"].forEach(function(type) {
        window.removeEventListener(type, audio.resume, true);
    });
    document.removeEventListener("visibilitychange", audio.onVisibility);
    window.removeEventListener("pagehide", audio.onPageHide);
    window.removeEventListener("pageshow", audio.onVisibility);
    if (audio.node) {
        audio.node.onaudioprocess = null;
        audio.node.disconnect();
    }
    audio.context.close();
    Module.railringAudio = null;
});
EM_JS(void, rr_web_audio_silence, (), {
    var audio = Module.railringAudio;
    if (!audio)
        return;
    audio.silenced = true;
    audio.follow();
});
// clang-format on

namespace rr {

std::unique_ptr<WebAudioDevice> WebAudioDevice::Open(ILog& log) {
    const int rate = rr_web_audio_open();
    if (rate <= 0) {
        log.Info("no sound: this browser has no Web Audio");
        return nullptr;
    }
    std::unique_ptr<WebAudioDevice> device(new WebAudioDevice(rate));
    rr_web_audio_start(device.get(), device->block_.data(), kBlockFrames);
    return device;
}

WebAudioDevice::WebAudioDevice(int sampleRate)
    : mixer_(sampleRate), block_(static_cast<std::size_t>(kBlockFrames), 0.0f) {}

WebAudioDevice::~WebAudioDevice() {
    rr_web_audio_close();
}

void WebAudioDevice::Silence() {
    rr_web_audio_silence();
}

void WebAudioDevice::Pull(int frames) {
    mixer_.Mix(block_.data(), std::clamp(frames, 0, kBlockFrames));
}

}  // namespace rr
