#pragma once
// Builds the feedback objects of the game scene from its data: the particle effect templates
// ("Effects/…", also used for the win confetti and the blast) and the sound and particle managers.
// The managers keep themselves across scene loads; a later build's managers remove themselves.
#include "content/data/FeedbackConfig.h"

namespace pl {
class GameObject;
}

namespace content {

/// Registers each effect as a template of its name: an inactive object whose systems play when enabled.
void registerFeedbackEffects(const FeedbackConfig& config);

struct FeedbackManagers {
    pl::GameObject* sound = nullptr;
    pl::GameObject* particles = nullptr;
};
/// Registers the effects, then makes "SoundManager" (with its one-shot and background sources) and
/// "ParticleManager" as root objects of the active scene.
FeedbackManagers buildFeedbackManagers(const FeedbackConfig& config);

}  // namespace content
