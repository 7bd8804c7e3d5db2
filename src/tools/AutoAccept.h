#pragma once
// The --autoplay player on the launch scene: when the privacy-policy panel shows, it looks at it for a
// moment and presses Accept, as a person would. It removes itself once done or once the launch scene is left.
#include "platform/core/Component.h"

namespace content {

class AutoAccept final : public pl::Component {
public:
    static constexpr float kLookSeconds = 1.2f;  ///< game seconds the panel is looked at
    static constexpr int kHoldFrames = 3;

    void Update() override;

private:
    float seenAt_ = -1;
    int heldFrames_ = 0;
    bool done_ = false;
};

/// On an object that survives scene loads.
AutoAccept& startAutoAccept();

}  // namespace content
