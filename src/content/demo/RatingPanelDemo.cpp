/*
 * Builds a camera and the rating prompts, then opens the popup directly instead of waiting for the
 * game to ask for it.
 */
#include "content/demo/RatingPanelDemo.h"

#include "content/scene/RatingPrompts.h"
#include "monetization/services/FakeRating.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "platform/render/Camera.h"

namespace content {

void buildRatingPanelDemo() {
    pl::GameObject& cam = pl::GameObject::create("Main Camera");
    cam.setTag("MainCamera");
    cam.addComponent<pl::Camera>();
    if (pl::InstantiateResult r = pl::Templates::instantiate(kRatingPromptsResource); !r) {
        pl::Log::line(r.error);
        return;
    }
    // Comes after the instantiation has succeeded, since the popup is reached through FakeRating's
    // static instance.
    FakeRating::instance->Popup->setActive(true);
}

}  // namespace content
