#pragma once
// Settings shared by a UI subtree: its alpha multiplies every graphic below; with blocksRaycasts off
// nothing below can be hit (clicks pass through to what lies underneath); with interactable off the
// buttons below ignore presses.
#include "platform/core/Component.h"

namespace pl {

class CanvasGroup final : public Component {
public:
    /// 0..1.
    float alpha() const { return alpha_; }
    void setAlpha(float a) { alpha_ = a < 0 ? 0 : (a > 1 ? 1 : a); }
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    /// Ignore the groups above (their alpha and flags).
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void setIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace pl
