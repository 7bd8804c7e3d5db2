#pragma once
// One toggle button of the settings panel: its image and the pictures for on and off.
#include "platform/ui/Image.h"

struct BttonsOnOff {
    pl::Ref<pl::Image> btn;
    pl::SpritePtr OnState;
    pl::SpritePtr OffState;
};
