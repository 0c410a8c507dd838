/*
 * Raises the hold event on each Update while pressed, unless input is ignored.
 */
#include "app/InputManager.h"

namespace rr {

void InputManager::Update() {
    if (isPressed_ && !ignoreInput_)
        onInputHold_.Raise();
}

}  // namespace rr
