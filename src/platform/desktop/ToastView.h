#pragma once
// Draws the toast on screen over the game, in the immediate-mode pass. Created by Toast::show on the
// first toast; survives scene loads.
#include "platform/core/Component.h"

namespace pl {

class ToastView final : public Component {
public:
    void OnGUI() override;
};

}  // namespace pl
