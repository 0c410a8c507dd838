#pragma once

#include "platform/Color.h"

namespace rr {

// Colours of the game's looks that the palette is checked with, beside the zone colours of
// the designer data.
namespace LookColours {
// The dark rim round every zombie. A zombie's body takes its wave's colour, which can lie
// close to the ground it walks on, above all to a colour-blind eye; the rim parts it from any
// ground by lightness alone.
inline constexpr Color kZombieOutline{0.07f, 0.06f, 0.09f};
}  // namespace LookColours

}  // namespace rr
