/*
 * Turns a feedback JSON file into a checked config. Loading parses the text, lets the settings
 * reader fill a local config, then applies the checks that need whole tables, and stops at the
 * first problem. Curves have their own reader, which accepts an ease name or explicit keys.
 * Loading reports errors as text, with an empty string meaning success.
 */
#include "content/data/FeedbackConfig.h"

#include <utility>

#include "platform/core/Application.h"
#include "platform/json/SettingsReader.h"

namespace content {

const pl::Settings::Names<SynthRecipe::Kind> SynthRecipe::kSynthNames{{{NoiseBurst, "noiseBurst"},
                                                                       {Thump, "thump"},
                                                                       {Whoosh, "whoosh"},
                                                                       {GlassCrash, "glassCrash"},
                                                                       {WoodCrash, "woodCrash"},
                                                                       {Explosion, "explosion"},
                                                                       {Ding, "ding"},
                                                                       {TrafficLoop, "trafficLoop"},
                                                                       {DiscoLoop, "discoLoop"},
                                                                       {GuitarLoop, "guitarLoop"},
                                                                       {TrainLoop, "trainLoop"},
                                                                       {CrowdLoop, "crowdLoop"},
                                                                       {PadLoop, "padLoop"}}};

// Both forms end as a key list, and an empty list stands for failure: an unknown ease name, an
// empty array or a bad key. out is written only on success.
pl::JsonResult readCurve(const pl::Json::Value& v, pl::Curve& out, const std::string& path) {
    std::vector<std::pair<float, float>> keys;
    if (pl::Ease ease; v.is_string() && pl::easeFromName(v.get<std::string>(), ease)) {
        // Gives 65 keys with both ends included, so the curve covers 0 to 1 exactly; i = 32 lands
        // on time 0.5.
        constexpr int kSamples = 64;
        for (int i = 0; i <= kSamples; ++i) {
            const float t = static_cast<float>(i) / kSamples;
            keys.emplace_back(t, pl::evaluate(ease, t));
        }
    } else if (v.is_array() && !v.empty()) {
        for (const pl::Json::Value& k : v) {
            if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_number()) {
                // Drops the good keys read so far; otherwise a bad third key would yield a two-key
                // curve instead of an error.
                keys.clear();
                break;
            }
            keys.emplace_back(k[0].get<float>(), k[1].get<float>());
        }
    }
    if (keys.empty()) return pl::Json::mismatch(path, "an ease name or [[time, value], ...] keys", v);
    out = pl::Curve(std::move(keys));
    return {};
}

namespace {

// Indices count from zero: table "effects" with i = 2 gives $.effects[2].
std::string tablePath(std::string_view table, size_t i) { return "$." + std::string(table) + "[" + std::to_string(i) + "]"; }

// What the reader cannot see alone: tables that must not be empty, names of effects, the panel's address.
std::string checkFeedback(const FeedbackConfig& c, const pl::Json::Value& doc) {
    for (size_t i = 0; i < c.sounds.size(); ++i)
        if (c.sounds[i].clip.empty()) return tablePath("sounds", i) + ".clip: expected at least one clip";
    for (size_t i = 0; i < c.effects.size(); ++i) {
        if (c.effects[i].name.empty()) return tablePath("effects", i) + ".name: expected a template name";
        if (c.effects[i].layers.empty()) return tablePath("effects", i) + ".layers: expected at least one layer";
    }
    // Built after the loop above, so no empty name can become a choice.
    pl::Settings::OneOf effects;
    for (const FeedbackEffect& e : c.effects) effects.choices.emplace_back(e.name);
    // The error quotes the raw value from the document, which relies on the config's particles
    // keeping the order of the JSON array.
    for (size_t i = 0; i < c.particles.size(); ++i)
        if (!effects.contains(c.particles[i].Particle))
            return pl::Json::mismatch(tablePath("particles", i) + ".Particle", effects.text(),
                                      doc["particles"][i].value("Particle", pl::Json::Value()))
                .message;
    // Checked only when the file has the panel, since without it the file gave no address to
    // judge.
    if (doc.contains("settingsPanel") && !pl::Application::isOpenableURL(c.panel.PrivacyPolicy))
        return "$.settingsPanel.PrivacyPolicy: expected an http or https address, got \"" + c.panel.PrivacyPolicy +
               "\"";
    return {};
}

}  // namespace

std::string loadFeedbackConfig(const std::filesystem::path& file, FeedbackConfig& out) {
    pl::Json::Value doc;
    if (const pl::JsonResult parsed = pl::Json::parseFile(file, doc); !parsed) return parsed.message;
    FeedbackConfig config;
    std::string error;
    if (pl::JsonResult r = pl::Settings::read(doc, config); !r)
        error = r.message;
    else
        error = checkFeedback(config, doc);
    // These messages carry just the JSON path, so the file is put in front; the parser's own
    // message above is returned as it is.
    if (!error.empty()) return file.string() + ": " + error;
    // Moved out last, so a failed load leaves the caller's config as it was.
    out = std::move(config);
    return "";
}

}  // namespace content
