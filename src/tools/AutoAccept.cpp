/*
 * Waits for the policy panel on the launch scene, lets it stand for a while, then plays a pointer
 * press on its accept button through the simulated input. Each frame's Update moves this on by one
 * step, and the object destroys itself on the first Update after the release or outside the launch
 * scene.
 */
#include "tools/AutoAccept.h"

#include "content/prefabs/PolicyPanelTemplate.h"
#include "content/scene/LaunchScene.h"
#include "monetization/consent/SplashPolicyPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace content {

AutoAccept& startAutoAccept() {
    pl::GameObject& go = pl::GameObject::create("AutoAccept");
    go.dontDestroyOnLoad();
    return go.addComponent<AutoAccept>();
}

void AutoAccept::Update() {
    // Its work ends with the launch scene, accepted or not.
    if (done_ || pl::SceneManager::activeScene().buildIndex() != kLaunchSceneIndex) return pl::destroy(&gameObject());
    pl::GameObject* panel = pl::GameObject::find(kPolicyPanelName);
    if (!panel) return;
    // A negative value means the panel has not been seen yet; the first sighting starts the clock.
    if (seenAt_ < 0) seenAt_ = pl::Time::time();
    if (pl::Time::time() - seenAt_ < kLookSeconds) return;
    const pl::Button& accept = *panel->getComponent<SplashPolicyPanel>()->m_AcceptBtn;
    const glm::vec2 point = accept.getComponent<pl::RectTransform>()->screenRect().center();
    // With kHoldFrames at 3, the pointer is down for three updates and the fourth sends the
    // release. done_ is set in that same update, so the object goes only after the release was
    // sent.
    done_ = ++heldFrames_ > kHoldFrames;
    pl::Input::simulatePointer(!done_, point);  // pressed a few frames, then released
}

}  // namespace content
