/*
 * Checks the shipped feedback file and the objects built from it: sounds, particle effects and the
 * managers that serve them. Loading gives a config and an error text that is empty on success; the
 * config then goes to the sound table, the managers or the effect templates. The tests look at
 * clip data, at plays recorded by a null mixer and at live particles, and the last one feeds in
 * broken files to see that each message names the file and the place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>

#include "content/data/FeedbackConfig.h"
#include "content/scene/FeedbackManagers.h"
#include "content/scene/FeedbackSounds.h"
#include "game/feedback/ParticleManager.h"
#include "game/feedback/SoundManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/render/ParticleSystem.h"
#include "support/EngineFixture.h"

namespace {

class FeedbackContentTest : public pltest::EngineFixture {
protected:
    static content::FeedbackConfig shipped() {
        content::FeedbackConfig config;
        const std::string error =
            content::loadFeedbackConfig(pl::Application::assetDirectory() / "scenes/feedback.json", config);
        // EXPECT and not ASSERT, since ASSERT needs a function that returns void; after an error
        // the config is still returned and the failure is reported here.
        EXPECT_EQ(error, "");
        return config;
    }
    std::string loadText(const std::string& text) {
        const auto file = dataDir() / "feedback.json";
        // The unnamed stream closes at the end of the statement, so the text is on disk before
        // loading begins.
        std::ofstream(file) << text;
        content::FeedbackConfig config;
        return content::loadFeedbackConfig(file, config);
    }
};

TEST_F(FeedbackContentTest, EveryRequestedKindHasSoundsAndTheBackgroundsLoop) {
    const std::vector<SoundClass> table = content::buildSoundTable(shipped().sounds);
    struct Case {
        SoundType type;
        size_t variants;
        bool loop;
    };
    const Case cases[] = {
        {SoundType::Traffic, 1, true},     {SoundType::Disco, 1, true},           {SoundType::Guitar, 1, true},
        {SoundType::Train, 1, true},       {SoundType::GlassBreak, 2, false},     {SoundType::LastHit, 1, false},
        {SoundType::GroundHit, 2, false},  {SoundType::ExplosionSound, 2, false}, {SoundType::Hit, 2, false},
        {SoundType::CrateBreak, 2, false},
    };
    for (const Case& c : cases) {
        const auto it = std::find_if(table.begin(), table.end(), [&](const SoundClass& e) { return e.Type == c.type; });
        ASSERT_NE(it, table.end()) << NameOf(c.type);
        ASSERT_EQ(it->clip.size(), c.variants) << NameOf(c.type);
        for (const pl::AudioClipPtr& clip : it->clip) {
            ASSERT_TRUE(clip);
            EXPECT_GT(clip->frames(), 0u) << clip->name();
            // Two seconds divides loops from one-shots, and the comparison works both ways: a loop
            // shorter than that fails, and so does a one-shot that long.
            EXPECT_EQ(clip->length() >= 2.f, c.loop) << clip->name() << " lasts " << clip->length() << " s";
        }
        if (c.variants == 2) {
            // Variants must differ in their samples, or choosing between the two clips would make
            // no audible change.
            EXPECT_NE(it->clip[0]->samples(), it->clip[1]->samples()) << NameOf(c.type);
        }
    }
    EXPECT_EQ(table.front().clip.front()->name(), "BG-1");
}

TEST_F(FeedbackContentTest, TheManagersServeTheGameAndSurviveASceneLoad) {
    pl::AudioMixer mixer(pl::AudioMixer::Device::Null);
    engine().addModule(&mixer);
    // Scene 1 builds nothing itself, so the managers found after the load come either from before
    // it or from the second build below.
    pl::SceneManager::registerScene(1, "next", [](pl::Scene&) {});
    const content::FeedbackConfig config = shipped();
    content::buildFeedbackManagers(config);
    pl::SceneManager::loadScene(1);
    runFrames(1);
    content::buildFeedbackManagers(config);  // the next game scene builds its own, which step aside
    runFrames(1);

    ASSERT_TRUE(SoundManager::Instance);
    ASSERT_TRUE(ParticleManager::Instance);
    SoundManager::Instance->PlayOnShot(SoundType::GroundHit, 0.3f);
    SoundManager::Instance->PlayBG(SoundType::Disco, 0.3f);
    ASSERT_EQ(mixer.plays().size(), 2u);
    // GroundHit has two variants and either will do, so only the start of the name is checked;
    // Disco has one, so its full name is known.
    EXPECT_EQ(mixer.plays()[0].clip.rfind("GroundHit-", 0), 0u);
    EXPECT_FLOAT_EQ(mixer.plays()[0].volume, 0.3f);
    EXPECT_EQ(mixer.plays()[1].clip, "Disco-1");
    EXPECT_TRUE(mixer.plays()[1].loop);

    for (ParticleType type : {ParticleType::PunchHit, ParticleType::HitDust, ParticleType::HitBlood}) {
        pl::GameObject* copy =
            ParticleManager::Instance->spawnParticles(type, {1, 2, 3}, glm::vec3(0), nullptr, false, false);
        ASSERT_TRUE(copy) << NameOf(type);
        // No frame runs between spawning and this check, so particles must be out by the time
        // spawnParticles() returns.
        EXPECT_FALSE(copy->getComponent<pl::ParticleSystem>()->particles().empty()) << NameOf(type);
    }
    int managers = 0;
    // Adds 1 for each root that carries either manager. Had the second pair stayed beside the
    // first, the sum would be 4.
    for (const auto& root : pl::SceneManager::persistentScene().roots())
        managers += root->getComponent<SoundManager>() || root->getComponent<ParticleManager>();
    EXPECT_EQ(managers, 2);
    engine().removeModule(&mixer);
}

TEST_F(FeedbackContentTest, TheConfettiAndTheBlastPlayAllTheirLayersWhenShown) {
    content::registerFeedbackEffects(shipped());
    for (const char* name : {"Effects/Confetti", "Effects/Blast"}) {
        const pl::InstantiateResult made = pl::Templates::instantiate(name);
        ASSERT_TRUE(made) << made.error;
        EXPECT_FALSE(made.object->activeSelf()) << name;
        made.object->setActive(true);
        runFrames(1);
        std::vector<pl::ParticleSystem*> layers;
        // The layers sit side by side on one object, so its own particle components make up the
        // effect.
        made.object->getComponents(layers);
        EXPECT_GE(layers.size(), 2u) << name;
        for (pl::ParticleSystem* layer : layers) EXPECT_FALSE(layer->particles().empty()) << name;
    }
}

TEST_F(FeedbackContentTest, MistakesInTheFileNameTheirPlace) {
    struct Case {
        const char* text;
        const char* says;
    };
    // Each entry pairs a broken file with the path and the first words of the complaint. The last
    // one is cut off inside its array, so it has no path to name and just the file name is
    // expected.
    const Case cases[] = {
        {R"({"sounds": [{"Type": "Bang", "clip": [{"synth": "ding"}]}]})", "$.sounds[0].Type: expected one of \"BG\""},
        {R"({"sounds": [{"Type": "Hit", "clip": []}]})", "$.sounds[0].clip: expected at least one clip"},
        {R"({"sounds": [{"Type": "Hit", "clip": [{"synth": "thump", "seconds": -1}]}]})",
         "$.sounds[0].clip[0].seconds: expected number"},
        {R"({"sounds": [{"Type": "Hit", "clip": [{"synth": "harp"}]}]})", "$.sounds[0].clip[0].synth: expected one of"},
        {R"({"effects": [{"name": "Effects/A", "layers": [{"spread": 200}]}]})",
         "$.effects[0].layers[0].spread: expected number 0"},
        {R"({"effects": [{"name": "Effects/A", "layers": []}]})", "$.effects[0].layers: expected at least one layer"},
        {R"({"particles": [{"Type": "PunchHit", "Particle": "Effects/Nowhere"}]})",
         "$.particles[0].Particle: expected one of"},
        {R"({"settingsPanel": {"PrivacyPolicy": "javascript:void"}})",
         "$.settingsPanel.PrivacyPolicy: expected an http or https address"},
        {R"({"settingsPanel": {"PrivacyPolicy": "https://a.example", "enterCurve": "Wobbly"}})",
         "$.settingsPanel.enterCurve: expected an ease name"},
        {R"({"settingsPanel": {"PrivacyPolicy": "https://a.example", "colour": 1}})",
         "$.settingsPanel.colour: unknown key"},
        {R"({"sounds": {}})", "$.sounds: expected array"},
        {R"({"sounds": [)", "feedback.json"},
    };
    for (const Case& c : cases) {
        const std::string error = loadText(c.text);
        EXPECT_NE(error.find(c.says), std::string::npos) << c.text << "\n  gave: " << error;
        EXPECT_NE(error.find("feedback.json"), std::string::npos) << error;
    }
    // The counterpart to the cases above: a correct panel loads without error, here with its arrow
    // curve given as a list of points.
    EXPECT_EQ(loadText(R"({"settingsPanel": {"PrivacyPolicy": "https://a.example", "arrowCurve": [[0, 0], [1, 1]]}})"),
              "");
}

}  // namespace
