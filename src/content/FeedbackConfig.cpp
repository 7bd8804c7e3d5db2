/*
 * Turns a JSON file into a FeedbackConfig: sounds, effects, the particles that refer to those
 * effects, and the settings panel. One error string is created in loadFeedbackConfig and passed by
 * reference through the nested JsonFieldReaders, so the first mismatch anywhere turns the later
 * reads into no-ops. A key that is absent leaves the struct's default in place, while a key that
 * no reader asked for is an error. The result is built in a local config and reaches the caller
 * only when the error string is still empty.
 */
#include "content/FeedbackConfig.h"

#include <utility>

#include "content/JsonFieldReader.h"
#include "platform/core/Application.h"

namespace content {
namespace {

using Value = pl::Json::Value;

// Every member's name, in order; NameOf answers "" past the last one.
template <class Enum>
std::vector<std::string_view> namesOf() {
    // The position of a name here is the enumerator's value, because the callers cast the index
    // found by choice() straight back to the enum. That needs enumerators that run from 0 without
    // gaps.
    std::vector<std::string_view> names;
    for (int i = 0; *NameOf(static_cast<Enum>(i)); ++i) names.emplace_back(NameOf(static_cast<Enum>(i)));
    return names;
}

// Must stay in the order of SynthRecipe::Kind: choice() stores the index found here in synth, and
// synthesise() switches on it as a Kind. For example "ding" is at index 6, which is
// SynthRecipe::Ding. A new generator has to be added at the same position in both lists.
const std::vector<std::string_view> kSynths = {"noiseBurst", "thump",      "whoosh",     "glassCrash", "woodCrash",
                                               "explosion",  "ding",       "trafficLoop", "discoLoop", "guitarLoop",
                                               "trainLoop",  "crowdLoop",  "padLoop"};

// A named ease or [[time, value], ...] keys, read into a sampled curve.
void readCurve(JsonFieldReader& r, std::string_view key, pl::Curve& out) {
    std::string path;
    const Value* v = r.child(key, path);
    if (!v || !r.error().empty()) return;
    std::vector<std::pair<float, float>> keys;
    if (pl::Ease ease; v->is_string() && pl::easeFromName(v->get<std::string>(), ease)) {
        // The loop includes both ends, so a named ease becomes 65 keys from t = 0 to t = 1; i = 32
        // gives t = 0.5.
        constexpr int kSamples = 64;
        for (int i = 0; i <= kSamples; ++i) {
            const float t = static_cast<float>(i) / kSamples;
            keys.emplace_back(t, pl::evaluate(ease, t));
        }
    } else if (v->is_array() && !v->empty()) {
        for (const Value& k : *v) {
            // One bad element discards the keys gathered so far, so the whole value is reported
            // below instead of a shortened curve being accepted. An unknown ease name, an empty
            // array and other types reach the same error with no keys.
            if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_number()) {
                keys.clear();
                break;
            }
            keys.emplace_back(k[0].get<float>(), k[1].get<float>());
        }
    }
    if (keys.empty()) {
        r.error() = pl::Json::mismatch(path, "an ease name or [[time, value], ...] keys", *v).message;
        return;
    }
    out = pl::Curve(std::move(keys));
}

template <class Item, class ReadOne>
void readArray(JsonFieldReader& r, std::string_view key, std::vector<Item>& out, ReadOne readOne) {
    std::string tablePath;
    // A table that is present replaces the defaults rather than adding to them, so out is cleared
    // before the first element, and an empty array gives an empty table. Each element starts from
    // a fresh Item, so its missing keys take the struct's defaults and not the previous element's
    // values.
    if (!r.child(key, tablePath)) return;  // an absent table keeps its defaults
    out.clear();
    r.array(key, [&](const Value& v, const std::string& at) {
        Item item;
        readOne(v, at, item);
        out.push_back(std::move(item));
    });
}

void readRecipe(const Value& v, const std::string& path, SynthRecipe& out, std::string& error) {
    JsonFieldReader r(v, path, error);
    r.choice("synth", out.synth, kSynths);
    r.number("seconds", out.seconds, 0.01f, 10);
    r.number("cutoff", out.cutoff, 20, 20000);
    r.number("startHz", out.startHz, 10, 20000);
    r.number("endHz", out.endHz, 10, 20000);
    // integer() writes an int, so the unsigned seed passes through one. The upper bound of 1 << 30
    // (1073741824) fits both types, so the cast back keeps the value.
    int seed = static_cast<int>(out.seed);
    r.integer("seed", seed, 0, 1 << 30);
    out.seed = static_cast<uint32_t>(seed);
    r.finish();
}

void readLayer(const Value& v, const std::string& path, ParticleLayer& out, std::string& error) {
    // The reader leaves fields with absent keys alone, so a layer that holds only "burstCount"
    // still has a lifetime of 1 and at most 500 particles.
    JsonFieldReader r(v, path, error);
    r.number("duration", out.duration, 0.01f, 60);
    r.boolean("looping", out.looping);
    r.integer("burstCount", out.burstCount, 0, 10000);
    r.number("lifetime", out.lifetime, 0.01f, 60);
    r.number("lifetimeSpread", out.lifetimeSpread, 0, 1);
    r.number("startSpeed", out.startSpeed, 0, 1000);
    r.number("speedSpread", out.speedSpread, 0, 1);
    r.number("spread", out.spread, 0, 180);
    r.number("gravityModifier", out.gravityModifier, -10, 10);
    r.color("startColor", out.startColor);
    r.color("endColor", out.endColor);
    r.number("startSize", out.startSize, 0, 100);
    r.number("endSize", out.endSize, 0, 100);
    r.integer("maxParticles", out.maxParticles, 1, 100000);
    r.finish();
}

void readSounds(JsonFieldReader& root, std::vector<FeedbackSound>& out) {
    std::string& error = root.error();
    readArray(root, "sounds", out, [&](const Value& v, const std::string& path, FeedbackSound& s) {
        JsonFieldReader r(v, path, error);
        int type = 0;
        r.choice("Type", type, namesOf<SoundType>());
        s.Type = static_cast<SoundType>(type);
        readArray(r, "clip", s.clip, [&](const Value& c, const std::string& p, SynthRecipe& recipe) {
            readRecipe(c, p, recipe, error);
        });
        // The list starts empty, so a missing "clip" and an empty array both end here. The second
        // sound without clips reports "$.sounds[1].clip: expected at least one clip". Testing
        // error first keeps an earlier, more exact message from being overwritten.
        if (error.empty() && s.clip.empty()) error = path + ".clip: expected at least one clip";
        r.finish();
    });
}

void readEffects(JsonFieldReader& root, std::vector<FeedbackEffect>& out) {
    std::string& error = root.error();
    readArray(root, "effects", out, [&](const Value& v, const std::string& path, FeedbackEffect& e) {
        JsonFieldReader r(v, path, error);
        r.string("name", e.name);
        // The name has no usable default, so leaving out the key fails just as an empty string
        // does.
        if (error.empty() && e.name.empty()) error = path + ".name: expected a template name";
        r.vec3("rotation", e.rotation);
        readArray(r, "layers", e.layers, [&](const Value& l, const std::string& p, ParticleLayer& layer) {
            readLayer(l, p, layer, error);
        });
        if (error.empty() && e.layers.empty()) error = path + ".layers: expected at least one layer";
        r.finish();
    });
}

void readParticles(JsonFieldReader& root, const std::vector<FeedbackEffect>& effects,
                   std::vector<FeedbackParticle>& out) {
    std::string& error = root.error();
    readArray(root, "particles", out, [&](const Value& v, const std::string& path, FeedbackParticle& p) {
        JsonFieldReader r(v, path, error);
        int type = 0;
        r.choice("Type", type, namesOf<ParticleType>());
        p.Type = static_cast<ParticleType>(type);
        std::vector<std::string_view> names;
        // The allowed values are the names of the effects just read, so a particle can't refer to
        // an effect that the file doesn't define. The views point into those strings, so effects
        // must stay unchanged while names is in use.
        for (const FeedbackEffect& e : effects) names.emplace_back(e.name);
        int effect = 0;
        r.choice("Particle", effect, names);
        if (error.empty()) p.Particle = effects[static_cast<size_t>(effect)].name;
        r.finish();
    });
}

void readPanel(JsonFieldReader& root, FeedbackPanel& out) {
    std::string path;
    const Value* v = root.child("settingsPanel", path);
    if (!v || !root.error().empty()) return;
    JsonFieldReader r(*v, path, root.error());
    r.string("PrivacyPolicy", out.PrivacyPolicy);
    // Checks the value held in out, so the test also runs when the panel is present but has no
    // "PrivacyPolicy" key. An absent panel returned earlier and is not tested.
    if (r.error().empty() && !pl::Application::isOpenableURL(out.PrivacyPolicy))
        r.error() = path + ".PrivacyPolicy: expected an http or https address, got \"" + out.PrivacyPolicy + "\"";
    r.number("enterTime", out.enterTime, 0, 10);
    readCurve(r, "enterCurve", out.enterCurve);
    r.number("fadeTime", out.fadeTime, 0, 10);
    readCurve(r, "fadeCurve", out.fadeCurve);
    r.number("closeTime", out.closeTime, 0, 10);
    readCurve(r, "closeCurve", out.closeCurve);
    r.number("arrowTime", out.arrowTime, 0.01f, 10);
    readCurve(r, "arrowCurve", out.arrowCurve);
    r.finish();
}

}  // namespace

std::string loadFeedbackConfig(const std::filesystem::path& file, FeedbackConfig& out) {
    Value doc;
    if (const pl::JsonResult parsed = pl::Json::parseFile(file, doc); !parsed) return parsed.message;
    FeedbackConfig config;
    std::string error;
    // "$" stands for the document root, and the nested readers extend it to paths such as
    // "$.effects[0].layers[2].lifetime".
    JsonFieldReader r(doc, "$", error);
    readSounds(r, config.sounds);
    readEffects(r, config.effects);
    // Has to follow readEffects, because the effect names are the choices for each particle.
    readParticles(r, config.effects, config.particles);
    readPanel(r, config.panel);
    // Comes after the four tables because finish() reports any top-level key that hasn't been
    // asked for yet.
    r.finish();
    if (!error.empty()) return file.string() + ": " + error;
    // Reached only without an error, so a failed load leaves the caller's previous config as it
    // was.
    out = std::move(config);
    return "";
}

}  // namespace content
