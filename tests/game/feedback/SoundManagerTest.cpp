/*
 * Plays sounds through a SoundManager into a mixer and checks the mixer's record of plays: which
 * clip, how loud, one-shot or looped. One-shots and the background loop use separate sources,
 * which makeManager wires up before the manager becomes active. Each table entry has its own
 * cooldown and picks one of its clips per play, and the volume is the stored setting times the
 * request. The first manager is kept in Instance across scene loads, and a later one removes
 * itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/feedback/SoundManager.h"
#include "game/flow/GameData.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"

namespace {

// Makes a clip of seconds * 48000 equal samples, so 4 s gives 192000 of them. The name is what the
// tests recognise a play by.
pl::AudioClipPtr clipNamed(std::string name, float seconds = 1.f) {
    return std::make_shared<const pl::AudioClip>(std::move(name), 48000, 1,
                                                 std::vector<float>(static_cast<size_t>(seconds * 48000), 0.2f));
}

class SoundManagerTest : public pltest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The null device lets the mixer run without sound hardware while it still records each
        // play.
        mixer_ = std::make_unique<pl::AudioMixer>(pl::AudioMixer::Device::Null);
        engine().addModule(mixer_.get());
    }
    // The mixer leaves the engine before the fixture is torn down but is destroyed after it, so it
    // outlives the objects that played through it.
    void TearDown() override {
        engine().removeModule(mixer_.get());
        EngineFixture::TearDown();
        mixer_.reset();
    }

    SoundManager& makeManager(std::vector<SoundClass> table) {
        // Inactive until the table and both sources are set, so the manager does not wake up half
        // filled.
        pl::GameObject& root = pl::GameObject::createInactive("SoundManager");
        SoundManager& manager = root.addComponent<SoundManager>();
        manager.soundData = std::move(table);
        manager.OneShotSound = &pl::GameObject::create("OneShot", &root.transform()).addComponent<pl::AudioSource>();
        manager.BgSound = &pl::GameObject::create("Bg", &root.transform()).addComponent<pl::AudioSource>();
        root.setActive(true);
        return manager;
    }
    // Clip names in the order played, since the start of the test or the last clearPlays.
    std::vector<std::string> played() const {
        std::vector<std::string> names;
        for (const pl::AudioPlay& p : mixer_->plays()) names.push_back(p.clip);
        return names;
    }

    std::unique_ptr<pl::AudioMixer> mixer_;
};

using Names = std::vector<std::string>;

TEST_F(SoundManagerTest, AnEntryCoolsDownForATenthOfASecondAfterEachOneShot) {
    SoundManager& sounds = makeManager({{SoundType::Hit, {clipNamed("hit")}}});
    const double start = pl::Time::timeExact();
    sounds.PlayOnShot(SoundType::Hit, 1);
    sounds.PlayOnShot(SoundType::Hit, 1);  // same frame
    // Frame by frame on the game clock: silent within 0.1 s, then it plays.
    // Frame steps are floats, so "0.1 s later" is compared with the clock's slack.
    for (runFrames(1); pl::Time::timeExact() - start + pl::kClockSlack < SoundManager::kCooldown; runFrames(1)) {
        sounds.PlayOnShot(SoundType::Hit, 1);
        ASSERT_EQ(played(), Names{"hit"}) << "at " << pl::Time::timeExact() - start << " s";
    }
    sounds.PlayOnShot(SoundType::Hit, 1);
    EXPECT_EQ(played(), (Names{"hit", "hit"})) << "at " << pl::Time::timeExact() - start << " s";
}

TEST_F(SoundManagerTest, EntriesOfOneKindAreSeparateChannels) {
    SoundManager& sounds = makeManager({{SoundType::Hit, {clipNamed("first")}},
                                        {SoundType::GroundHit, {clipNamed("ground")}},
                                        {SoundType::Hit, {clipNamed("second")}}});
    // The first request plays both Hit entries and starts a cooldown for each; the two repeats in
    // the same frame find both cooling down, so 3 calls give 2 plays.
    for (int i = 0; i < 3; ++i) sounds.PlayOnShot(SoundType::Hit, 1);
    EXPECT_EQ(played(), (Names{"first", "second"}));
}

TEST_F(SoundManagerTest, VolumeIsTheSettingTimesTheRequest) {
    SoundManager& sounds =
        makeManager({{SoundType::GroundHit, {clipNamed("ground")}}, {SoundType::Disco, {clipNamed("disco", 4)}}});
    // No setting is stored, so sound is at its default of 1 and the volume is 1 * 0.3 = 0.3.
    sounds.PlayOnShot(SoundType::GroundHit, 0.3f);
    sounds.PlayBG(SoundType::Disco, 0.3f);
    ASSERT_EQ(mixer_->plays().size(), 2u);
    EXPECT_FLOAT_EQ(mixer_->plays()[0].volume, 0.3f);
    EXPECT_TRUE(mixer_->plays()[0].oneShot);
    EXPECT_FLOAT_EQ(mixer_->plays()[1].volume, 0.3f);
    EXPECT_TRUE(mixer_->plays()[1].loop);
}

TEST_F(SoundManagerTest, SoundOffSilencesEveryRequestButStillSetsUpTheLoop) {
    GameData::SoundVolume(0);
    SoundManager& sounds =
        makeManager({{SoundType::Hit, {clipNamed("hit")}}, {SoundType::Traffic, {clipNamed("traffic", 6)}}});
    sounds.PlayOnShot(SoundType::Hit, 1);
    sounds.PlayBG(SoundType::Traffic, 1);
    // Checks volumes and not the number of plays, so it holds whether or not a muted request is
    // recorded.
    for (const pl::AudioPlay& p : mixer_->plays()) EXPECT_EQ(p.volume, 0.f) << p.clip;
    // Muting works through the volume alone: the loop has its clip and is running, just at 0.
    EXPECT_EQ(sounds.BgSound->clip()->name(), "traffic");
    EXPECT_TRUE(sounds.BgSound->isPlaying());
    EXPECT_TRUE(sounds.BgSound->loop());
    EXPECT_EQ(sounds.BgSound->volume(), 0.f);
}

TEST_F(SoundManagerTest, PlayBGAgainRestartsFromTheBeginningAndStopBGStopsIt) {
    SoundManager& sounds = makeManager({{SoundType::Guitar, {clipNamed("guitar", 4)}}});
    sounds.PlayBG(SoundType::Guitar, 0.3f);
    runFor(0.5f);
    // Shows that playback had moved on, so the 0 after the second call is a real restart.
    EXPECT_GT(sounds.BgSound->time(), 0.4f);
    sounds.PlayBG(SoundType::Guitar, 0.3f);
    EXPECT_EQ(sounds.BgSound->time(), 0.f);
    // A single voice means that the restart replaced the first play and did not lay a second one
    // over it.
    EXPECT_EQ(sounds.BgSound->voiceCount(), 1);
    EXPECT_EQ(played(), (Names{"guitar", "guitar"}));
    sounds.StopBG();
    EXPECT_FALSE(sounds.BgSound->isPlaying());
}

TEST_F(SoundManagerTest, VariantsArePickedAtRandomAndAKindWithoutEntryDoesNothing) {
    SoundManager& sounds = makeManager({{SoundType::Hit, {clipNamed("a"), clipNamed("b")}}});
    // Each wait is a full cooldown, so all 20 requests play. With even picks, the chance that one
    // of the two clips never comes up is 2 * 0.5^20, about 2 in a million.
    for (int i = 0; i < 20; ++i) {
        sounds.PlayOnShot(SoundType::Hit, 1);
        runFor(0.1f);
    }
    const Names names = played();
    EXPECT_EQ(names.size(), 20u);
    EXPECT_NE(std::count(names.begin(), names.end(), "a"), 0);
    EXPECT_NE(std::count(names.begin(), names.end(), "b"), 0);
    // Cleared so that the check for no plays covers just the two requests below, whose kinds have
    // no entry.
    mixer_->clearPlays();
    sounds.PlayOnShot(SoundType::LastHit, 1);
    sounds.PlayBG(SoundType::Train, 1);
    EXPECT_TRUE(mixer_->plays().empty());
    EXPECT_FALSE(sounds.BgSound->isPlaying());
}

TEST_F(SoundManagerTest, ALaterManagerRemovesItselfAndTheFirstSurvivesSceneLoads) {
    // The next scene is empty, so a manager found after the load can only have been carried over.
    pl::SceneManager::registerScene(1, "next", [](pl::Scene&) {});
    SoundManager& first = makeManager({{SoundType::Hit, {clipNamed("first")}}});
    SoundManager& second = makeManager({{SoundType::Hit, {clipNamed("second")}}});
    // The Ref turns false once its object is destroyed, so it can still be tested then, unlike the
    // plain reference.
    const pl::Ref<SoundManager> later(second);
    EXPECT_EQ(SoundManager::Instance.get(), &first);
    pl::SceneManager::loadScene(1);
    // The load and the removal are looked at after two frames, which gives both time to take
    // effect.
    runFrames(2);
    EXPECT_FALSE(later);
    ASSERT_TRUE(SoundManager::Instance);
    SoundManager::Instance->PlayOnShot(SoundType::Hit, 1);
    EXPECT_EQ(played(), Names{"first"});
}

}  // namespace
