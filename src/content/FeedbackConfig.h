#pragma once
// The feedback part of the game scene's data (assets/scenes/feedback.json): the sound table as
// synthesiser recipes, the particle effects and their table, and the settings panel's values.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/feedback/ParticleType.h"
#include "game/feedback/SoundType.h"
#include "platform/core/Ease.h"

namespace content {

/// How one clip is synthesised: which generator, and the numbers those generators take.
struct SynthRecipe {
    enum Kind { NoiseBurst, Thump, Whoosh, GlassCrash, WoodCrash, Explosion, Ding,
                TrafficLoop, DiscoLoop, GuitarLoop, TrainLoop, CrowdLoop, PadLoop };
    int synth = Thump;
    float seconds = 0.3f;   ///< NoiseBurst, Thump, Whoosh
    float cutoff = 2000;    ///< NoiseBurst, Hz
    float startHz = 150;    ///< Thump
    float endHz = 50;       ///< Thump
    uint32_t seed = 1;
};

struct FeedbackSound {
    SoundType Type = SoundType::BG;
    std::vector<SynthRecipe> clip;  ///< at least one
};

/// One particle system of an effect; the values of pl::ParticleSystem.
struct ParticleLayer {
    float duration = 1;
    bool looping = false;
    int burstCount = 20;
    float lifetime = 1;
    float lifetimeSpread = 0.2f;
    float startSpeed = 4;
    float speedSpread = 0.3f;
    float spread = 35;
    float gravityModifier = 1;
    glm::vec4 startColor{1};
    glm::vec4 endColor{1, 1, 1, 0};
    float startSize = 0.2f;
    float endSize = 0.1f;
    int maxParticles = 500;
};

/// A particle effect template: one inactive object with one system per layer, playing when enabled.
struct FeedbackEffect {
    std::string name;          ///< template name, "Effects/PunchHit"
    glm::vec3 rotation{0};     ///< Euler degrees; the bursts fly around the object's up axis
    std::vector<ParticleLayer> layers;  ///< at least one; the first is the one the particle manager plays
};

struct FeedbackParticle {
    ParticleType Type = ParticleType::HitBlood;
    std::string Particle;  ///< an effect's name
};

struct FeedbackPanel {
    std::string PrivacyPolicy;  ///< http or https address
    float enterTime = 0.3f;     ///< seconds of the panel's pop
    pl::Curve enterCurve;
    float fadeTime = 0.2f;      ///< seconds of the backdrop's fade
    pl::Curve fadeCurve;
    float closeTime = 0.2f;
    pl::Curve closeCurve;
    float arrowTime = 0.5f;     ///< seconds of one bob of a hint arrow
    pl::Curve arrowCurve;
};

struct FeedbackConfig {
    std::vector<FeedbackSound> sounds;
    std::vector<FeedbackEffect> effects;
    std::vector<FeedbackParticle> particles;
    FeedbackPanel panel;
};

/// Reads the file; "" on success, else "<file>: <JSON path>: expected <what>, got <value>".
std::string loadFeedbackConfig(const std::filesystem::path& file, FeedbackConfig& out);

}  // namespace content
