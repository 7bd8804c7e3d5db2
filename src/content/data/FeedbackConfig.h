#pragma once
// The feedback part of the game scene's data (assets/scenes/feedback.json): the sound table as
// synthesiser recipes, the particle effects and their table, and the settings panel's values.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/data/WorldRanges.h"
#include "game/feedback/ParticleType.h"
#include "game/feedback/SoundType.h"
#include "platform/core/Ease.h"
#include "platform/json/JsonValue.h"
#include "platform/json/SettingsFields.h"

namespace content {

/// The names of an enum whose NameOf answers "" past the last member.
template <class Enum>
pl::Settings::Names<Enum> namesOf() {
    pl::Settings::Names<Enum> names;
    for (int i = 0; *NameOf(static_cast<Enum>(i)); ++i)
        names.entries.push_back({static_cast<Enum>(i), NameOf(static_cast<Enum>(i))});
    return names;
}
inline const pl::Settings::Names<SoundType> kSoundTypeNames = namesOf<SoundType>();
inline const pl::Settings::Names<ParticleType> kParticleTypeNames = namesOf<ParticleType>();

/// A named ease or [[time, value], ...] keys, read into a sampled curve.
pl::JsonResult readCurve(const pl::Json::Value& value, pl::Curve& out, const std::string& path);

/// How one clip is synthesised: which generator, and the numbers those generators take.
struct SynthRecipe {
    enum Kind {
        NoiseBurst,
        Thump,
        Whoosh,
        GlassCrash,
        WoodCrash,
        Explosion,
        Ding,
        TrafficLoop,
        DiscoLoop,
        GuitarLoop,
        TrainLoop,
        CrowdLoop,
        PadLoop
    };
    Kind synth = Thump;
    float seconds = 0.3f;  ///< NoiseBurst, Thump, Whoosh
    float cutoff = 2000;   ///< NoiseBurst, Hz
    float startHz = 150;   ///< Thump
    float endHz = 50;      ///< Thump
    uint32_t seed = 1;
    static const pl::Settings::Names<Kind> kSynthNames;
    template <class V>
    void fields(V& v) {
        v("synth", synth, kSynthNames);
        v("seconds", seconds, pl::Settings::Range{0.01, 10});
        v("cutoff", cutoff, pl::Settings::Range{20, 20000});
        v("startHz", startHz, pl::Settings::Range{10, 20000});
        v("endHz", endHz, pl::Settings::Range{10, 20000});
        v("seed", seed, pl::Settings::Range{0, 1 << 30});
    }
};

struct FeedbackSound {
    SoundType Type = SoundType::BG;
    std::vector<SynthRecipe> clip;  ///< at least one
    template <class V>
    void fields(V& v) {
        v("Type", Type, kSoundTypeNames);
        v("clip", clip);
    }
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
    template <class V>
    void fields(V& v) {
        v("duration", duration, pl::Settings::Range{0.01, 60});
        v("looping", looping);
        v("burstCount", burstCount, pl::Settings::Range{0, 10000});
        v("lifetime", lifetime, pl::Settings::Range{0.01, 60});
        v("lifetimeSpread", lifetimeSpread, pl::Settings::Range{0, 1});
        v("startSpeed", startSpeed, pl::Settings::Range{0, 1000});
        v("speedSpread", speedSpread, pl::Settings::Range{0, 1});
        v("spread", spread, pl::Settings::Range{0, 180});
        v("gravityModifier", gravityModifier, pl::Settings::Range{-10, 10});
        v("startColor", startColor, pl::Settings::Rgba{});
        v("endColor", endColor, pl::Settings::Rgba{});
        v("startSize", startSize, pl::Settings::Range{0, 100});
        v("endSize", endSize, pl::Settings::Range{0, 100});
        v("maxParticles", maxParticles, pl::Settings::Range{1, 100000});
    }
};

/// A particle effect template: one inactive object with one system per layer, playing when enabled.
struct FeedbackEffect {
    std::string name;                   ///< template name, "Effects/PunchHit"
    glm::vec3 rotation{0};              ///< Euler degrees; the bursts fly around the object's up axis
    std::vector<ParticleLayer> layers;  ///< at least one; the first is the one the particle manager plays
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("rotation", rotation, kRotationRange);
        v("layers", layers);
    }
};

struct FeedbackParticle {
    ParticleType Type = ParticleType::HitBlood;
    std::string Particle;  ///< an effect's name
    template <class V>
    void fields(V& v) {
        v("Type", Type, kParticleTypeNames);
        v("Particle", Particle);
    }
};

struct FeedbackPanel {
    std::string PrivacyPolicy;  ///< http or https address
    float enterTime = 0.3f;     ///< seconds of the panel's pop
    pl::Curve enterCurve;
    float fadeTime = 0.2f;  ///< seconds of the backdrop's fade
    pl::Curve fadeCurve;
    float closeTime = 0.2f;
    pl::Curve closeCurve;
    float arrowTime = 0.5f;  ///< seconds of one bob of a hint arrow
    pl::Curve arrowCurve;
    template <class V>
    void fields(V& v) {
        v("PrivacyPolicy", PrivacyPolicy);
        v("enterTime", enterTime, pl::Settings::Range{0, 10});
        v("enterCurve", enterCurve, readCurve);
        v("fadeTime", fadeTime, pl::Settings::Range{0, 10});
        v("fadeCurve", fadeCurve, readCurve);
        v("closeTime", closeTime, pl::Settings::Range{0, 10});
        v("closeCurve", closeCurve, readCurve);
        v("arrowTime", arrowTime, pl::Settings::Range{0.01, 10});
        v("arrowCurve", arrowCurve, readCurve);
    }
};

struct FeedbackConfig {
    std::vector<FeedbackSound> sounds;
    std::vector<FeedbackEffect> effects;
    std::vector<FeedbackParticle> particles;
    FeedbackPanel panel;
    template <class V>
    void fields(V& v) {
        v("sounds", sounds);
        v("effects", effects);
        v("particles", particles);
        v("settingsPanel", panel);
    }
};

/// Reads the file; "" on success, else "<file>: <JSON path>: expected <what>, got <value>".
std::string loadFeedbackConfig(const std::filesystem::path& file, FeedbackConfig& out);

}  // namespace content
