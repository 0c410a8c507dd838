#pragma once

#include <vector>

#include "platform/SoundKind.h"

namespace rr {

// Makes every sound of the game from a few oscillators, a noise source and envelopes, so the
// game ships no sample files. The same kind and sample rate always give the same samples.
class SoundSynthesiser {
  public:
    // The mono samples of one sound, each within [-1, 1], silent at its first and last sample.
    static std::vector<float> Render(SoundKind kind, int sampleRate);
};

}  // namespace rr
