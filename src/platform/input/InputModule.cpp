/*
 * Pumps the device first, so its events count this same frame.
 */
#include "platform/input/InputModule.h"

#include "platform/input/Input.h"

namespace pl {

void InputModule::onInput() {
    if (source_) source_->pumpEvents();
    Input::beginFrame();
}

}  // namespace pl
