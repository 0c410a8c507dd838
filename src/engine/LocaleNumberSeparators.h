#pragma once

#include "platform/NumberSeparators.h"

namespace rr {

// Reads the decimal and group separators of the user's locale (from the environment), and
// leaves the program's own numeric locale as it was, so that parsing and printing of stored
// texts keep the "C" rules. A locale without a separator keeps the default one.
NumberSeparators ReadLocaleNumberSeparators();

}  // namespace rr
