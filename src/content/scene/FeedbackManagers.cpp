/*
 * Turns the feedback data into template builders and two manager objects. The effect templates are
 * registered first; then each manager is created inactive, given its data and switched on, so that
 * it wakes with its tables in place.
 */
#include "content/scene/FeedbackManagers.h"

#include "content/scene/FeedbackSounds.h"
#include "game/feedback/ParticleManager.h"
#include "game/feedback/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/render/ParticleSystem.h"

namespace content {
namespace {

void apply(const ParticleLayer& l, pl::ParticleSystem& s) {
    s.duration = l.duration;
    s.looping = l.looping;
    s.playOnAwake = true;
    s.burstCount = l.burstCount;
    s.lifetime = l.lifetime;
    s.lifetimeSpread = l.lifetimeSpread;
    s.startSpeed = l.startSpeed;
    s.speedSpread = l.speedSpread;
    s.spread = l.spread;
    s.gravityModifier = l.gravityModifier;
    s.startColor = l.startColor;
    s.endColor = l.endColor;
    s.startSize = l.startSize;
    s.endSize = l.endSize;
    s.maxParticles = l.maxParticles;
}

}  // namespace

void registerFeedbackEffects(const FeedbackConfig& config) {
    // Each builder captures its own copy of the effect, so the config need not outlive this call.
    for (const FeedbackEffect& effect : config.effects)
        pl::Templates::registerBuilder(effect.name, [effect](pl::Transform* parent) -> pl::GameObject& {
            // The object is named by what follows the last slash: "Effects/Blast" gives "Blast".
            // Without a slash rfind returns npos, and adding 1 wraps to 0, which keeps the whole
            // name.
            pl::GameObject& root =
                pl::GameObject::createInactive(effect.name.substr(effect.name.rfind('/') + 1), parent);
            root.transform().setLocalEulerAngles(effect.rotation);
            for (const ParticleLayer& layer : effect.layers) apply(layer, root.addComponent<pl::ParticleSystem>());
            return root;
        });
}

FeedbackManagers buildFeedbackManagers(const FeedbackConfig& config) {
    registerFeedbackEffects(config);

    pl::GameObject& sound = pl::GameObject::createInactive("SoundManager");
    SoundManager& sounds = sound.addComponent<SoundManager>();
    sounds.soundData = buildSoundTable(config.sounds);
    // As children of the manager, both sources go where it goes, including across scene loads.
    sounds.OneShotSound = &pl::GameObject::create("OneShotSound", &sound.transform()).addComponent<pl::AudioSource>();
    sounds.BgSound = &pl::GameObject::create("BgSound", &sound.transform()).addComponent<pl::AudioSource>();
    sound.setActive(true);

    pl::GameObject& particles = pl::GameObject::createInactive("ParticleManager");
    ParticleManager& manager = particles.addComponent<ParticleManager>();
    for (const FeedbackParticle& p : config.particles) manager.particleData.push_back({p.Type, p.Particle, {}});
    particles.setActive(true);
    return {&sound, &particles};
}

}  // namespace content
