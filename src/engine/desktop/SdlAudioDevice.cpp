#include "engine/desktop/SdlAudioDevice.h"

#include <SDL.h>

#include <cctype>
#include <fstream>
#include <string>

#include <fmt/format.h>

namespace rr {

namespace {

// About 11 ms at 48 kHz: short enough that a shot is heard with its flash.
constexpr Uint16 kBlockFrames = 512;

// Whether the kernel lists a sound card: the drivers that reach the hardware themselves print
// their errors to stderr when asked to open the output of a machine without one.
bool HasSoundCard() {
    std::ifstream cards("/proc/asound/cards");
    std::string line;
    while (std::getline(cards, line)) {
        const auto first = line.find_first_not_of(' ');
        if (first != std::string::npos && std::isdigit(static_cast<unsigned char>(line[first])))
            return true;
    }
    return false;
}

// Sound servers, which may play where the machine has no card of its own (over the network)
// and fail quietly where there is none.
bool IsSoundServer(const std::string& name) {
    return name == "pulseaudio" || name == "pipewire";
}

// SDL's output drivers in its own order, without the ones that play nowhere (a file, a
// dummy); where there is no card, only the sound servers.
std::string DriverList() {
    const bool card = HasSoundCard();
    std::string list;
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
        const std::string name = SDL_GetAudioDriver(i);
        if (name == "dummy" || name == "disk" || (!card && !IsSoundServer(name)))
            continue;
        list += (list.empty() ? "" : ",") + name;
    }
    return list;
}

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(ILog& log) {
    const std::string drivers = DriverList();
    if (drivers.empty()) {
        log.Info("no sound: no audio output on this machine");
        return nullptr;
    }
    // At default priority, so SDL_AUDIODRIVER in the environment still chooses.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, drivers.c_str(), SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.Info(fmt::format("no sound: {}", SDL_GetError()));
        return nullptr;
    }
    // The device is made first, so that the callback finds it whole once SDL calls it.
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = kBlockFrames;
    want.callback = &SdlAudioDevice::Pull;
    want.userdata = device.get();
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware takes, so the callback always
    // gets mono floats at the mixer's rate.
    device->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device->device_ == 0) {
        log.Info(fmt::format("no sound: {}", SDL_GetError()));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The device opens paused, so the callback cannot run before the mixer is there.
    device->mixer_ = std::make_unique<AudioMixer>(kSampleRate);
    SDL_PauseAudioDevice(device->device_, 0);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioDevice::Pull(void* self, unsigned char* stream, int bytes) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    device->mixer_->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
}

}  // namespace rr
