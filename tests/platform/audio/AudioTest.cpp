/*
 * Plays clips of constant level through an AudioSource and reads the mixer's peak, voice positions
 * and play log after a set number of frames. SetUp adds the mixer to the engine before the source
 * exists, and from then on frames move the voices. Since a clip holds a single level, the peak is
 * the sum of level times volume over the sounding voices, so expected values can be worked out
 * exactly. Some tests also drive a second mixer by hand, hold back a clip on a worker thread or
 * remove the mixer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipMaker.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"

namespace {

using pl::AudioClip;
using pl::AudioClipPtr;
using pl::AudioMixer;
using pl::AudioSource;

/// A clip holding one constant level, so mixed levels can be read exactly.
AudioClipPtr level(std::string name, float seconds, float value = 0.25f, int rate = 48000, int channels = 1) {
    // Seconds are cut to whole frames before multiplying by channels, so the buffer never ends
    // inside a frame: 0.5 s at 24000 Hz in stereo is 12000 frames, 24000 samples.
    const size_t n = static_cast<size_t>(seconds * static_cast<float>(rate)) * static_cast<size_t>(channels);
    return std::make_shared<const AudioClip>(std::move(name), rate, channels, std::vector<float>(n, value));
}

class AudioTest : public pltest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        mixer_ = std::make_unique<AudioMixer>();
        // With a real device the mixer would not move in step with the test's frames, so nothing
        // below would be exact.
        ASSERT_TRUE(mixer_->isNullDevice()) << "tests run with SDL_AUDIODRIVER=dummy";
        engine().addModule(mixer_.get());
        source_ = &pl::GameObject::create("Speaker").addComponent<AudioSource>();
    }
    void TearDown() override {
        // A test may already have removed and destroyed the mixer, hence the check. Removal comes
        // before reset so that the engine is not left with a pointer to a destroyed module.
        if (mixer_) engine().removeModule(mixer_.get());
        mixer_.reset();
        EngineFixture::TearDown();
    }
    std::unique_ptr<AudioMixer> mixer_;
    AudioSource* source_ = nullptr;
};

TEST_F(AudioTest, OneShotPlayedTwiceOverlapsInTwoVoices) {
    const AudioClipPtr hit = level("Hit", 0.3f);
    source_->setVolume(0.8f);
    source_->playOneShot(hit, 0.5f);
    runFrames(1);
    // Source volume and one-shot scale multiply: 0.8 * 0.5 = 0.4, so the peak is 0.1.
    EXPECT_NEAR(mixer_->lastPeak(), 0.25f * 0.4f, 1e-5f);
    source_->playOneShot(hit, 0.5f);
    runFrames(1);
    EXPECT_EQ(source_->voiceCount(), 2);
    EXPECT_NEAR(mixer_->lastPeak(), 2 * 0.25f * 0.4f, 1e-5f);  // both sound at once
    // The first voice has now had 16 frames, 0.32 s, and the second 15, 0.30 s, which is just its
    // length. One more frame clears the second.
    runFrames(14);                                             // the first ends at 0.3 s
    EXPECT_EQ(source_->voiceCount(), 1);
    runFrames(1);
    EXPECT_FALSE(source_->isPlaying());

    ASSERT_EQ(mixer_->plays().size(), 2u);
    const pl::AudioPlay& second = mixer_->plays()[1];
    EXPECT_EQ(second.clip, "Hit");
    EXPECT_FLOAT_EQ(second.volume, 0.4f);
    EXPECT_TRUE(second.oneShot);
    EXPECT_FALSE(second.loop);
    // The log holds start times, and the two plays began one frame apart.
    EXPECT_NEAR(second.time, mixer_->plays()[0].time + 0.02f, 1e-4f);
}

TEST_F(AudioTest, ClipsOfEveryFormatEndAfterTheirLength) {
    struct Case {
        int rate, channels;
    };
    for (const Case c : {Case{48000, 1}, Case{48000, 2}, Case{44100, 1}, Case{24000, 2}}) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz, " << c.channels << " channels");
        source_->setClip(level("Tone", 0.5f, 0.25f, c.rate, c.channels));
        source_->play();
        runFrames(24);
        EXPECT_TRUE(source_->isPlaying());
        // 24 frames are 0.48 s whatever the clip's rate, since time counts seconds and not
        // samples. Two more frames make 0.52 s, past the end.
        EXPECT_NEAR(source_->time(), 0.48f, 0.001f);
        // Stereo must not add its channels together, and converting the rate of a constant level
        // must leave that level unchanged.
        EXPECT_NEAR(mixer_->lastPeak(), 0.25f, 1e-5f);
        runFrames(2);
        EXPECT_FALSE(source_->isPlaying());
    }
}

TEST_F(AudioTest, PauseStopsMixingAndResumeContinuesWhereItStopped) {
    source_->setClip(level("Music", 1));
    source_->play();
    runFrames(10);
    const float at = source_->time();
    EXPECT_NEAR(at, 0.2f, 0.001f);
    pl::AudioListener::setPause(true);
    // A sound started during the pause takes a voice at once but does not advance, so after the
    // pause both voices sound and the peak is 0.25 + 0.25.
    source_->playOneShot(level("Click", 0.05f));  // waits with the rest
    runFrames(25);
    EXPECT_EQ(mixer_->lastPeak(), 0);
    EXPECT_FLOAT_EQ(source_->time(), at);
    EXPECT_EQ(source_->voiceCount(), 2);
    pl::AudioListener::setPause(false);
    runFrames(1);
    EXPECT_NEAR(mixer_->lastPeak(), 0.5f, 1e-5f);
    EXPECT_NEAR(source_->time(), at + 0.02f, 0.001f);
    // The music stands at 0.22 s, so 0.78 s or 39 frames remain; 40 carry it past the end.
    runFrames(40);
    EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioTest, LoopKeepsPlayingUntilStopped) {
    source_->setClip(level("Traffic", 0.1f));
    source_->setLoop(true);
    source_->play();
    runFrames(52);  // more than ten rounds
    EXPECT_TRUE(source_->isPlaying());
    // time is the position within the clip, so it wraps with the loop instead of growing to the
    // 1.04 s played.
    EXPECT_LT(source_->time(), 0.1f);
    EXPECT_NEAR(mixer_->lastPeak(), 0.25f, 1e-5f);
    source_->stop();
    EXPECT_FALSE(source_->isPlaying());
    // stop shows in isPlaying immediately, but lastPeak belongs to the last step, so it takes a
    // new frame to fall to 0.
    runFrames(1);
    EXPECT_EQ(mixer_->lastPeak(), 0);
    // Ten rounds of a loop are still one play in the log.
    ASSERT_EQ(mixer_->plays().size(), 1u);
    EXPECT_TRUE(mixer_->plays()[0].loop);
    EXPECT_FALSE(mixer_->plays()[0].oneShot);
}

TEST_F(AudioTest, PlayRestartsAndStopAndDisableSilenceOneShotsToo) {
    source_->setClip(level("Song", 1));
    source_->play();
    runFrames(10);
    // A second play rewinds the source's own voice instead of adding one, unlike playOneShot,
    // which overlaps.
    source_->play();
    EXPECT_EQ(source_->voiceCount(), 1);
    EXPECT_EQ(source_->time(), 0);
    source_->playOneShot(level("Hit", 1));
    source_->stop();
    EXPECT_EQ(source_->voiceCount(), 0);
    source_->play();
    source_->playOneShot(level("Hit", 1));
    source_->gameObject().setActive(false);
    // Asked of the mixer without running a frame: deactivating the object must free its voices
    // straight away.
    EXPECT_EQ(mixer_->activeVoices(), 0);
}

TEST_F(AudioTest, VolumeChangesReachPlayingSounds) {
    source_->setClip(level("Song", 1, 0.5f));
    source_->play();
    runFrames(1);
    source_->setVolume(0.5f);
    runFrames(1);
    // The level 0.5 times the new volume 0.5 gives 0.25, though the sound began at full volume.
    EXPECT_NEAR(mixer_->lastPeak(), 0.25f, 1e-5f);
    source_->setVolume(3);  // clamped
    EXPECT_EQ(source_->volume(), 1);
}

TEST_F(AudioTest, FullVoiceTableRefusesWithOneLogLine) {
    pl::Log::clearRecent();
    const AudioClipPtr clip = level("Hit", 1);
    // No frame runs in this loop, so no voice ends and the last three plays find the table full.
    // Those three refusals must share one log line.
    for (int i = 0; i < AudioMixer::kMaxVoices + 3; ++i) source_->playOneShot(clip);
    EXPECT_EQ(mixer_->activeVoices(), AudioMixer::kMaxVoices);
    int lines = 0;
    for (const std::string& l : pl::Log::recent()) lines += l.find("voices busy") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(AudioTest, EmptyOrBrokenClipsPlayNothing) {
    source_->play();  // no clip
    source_->playOneShot(nullptr);
    // 100 samples make 20 whole frames of 5 channels, so the channel count is what rules this clip
    // out.
    source_->playOneShot(std::make_shared<const AudioClip>("Odd", 48000, 5, std::vector<float>(100, 0.1f)));
    EXPECT_FALSE(source_->isPlaying());
    // A refused clip must not appear in the play log either.
    EXPECT_TRUE(mixer_->plays().empty());
}

TEST_F(AudioTest, UnheardVoicesMoveAndEndAsMixedOnesDo) {
    // The null device only advances its voices; a second mixer mixes every sample of the same plays.
    struct Case {
        float seconds;
        int rate, channels;
        bool loop;
    };
    // This mixer is not an engine module, so it moves only when mix is called below.
    AudioMixer mixed(AudioMixer::Device::Null);
    constexpr int kFramesPerStep = 960;  // 0.02 s
    // Two floats per frame, as the mixed output is stereo.
    std::vector<float> buffer(kFramesPerStep * 2);
    // The lengths avoid step boundaries, so ends and wraps fall inside a step: 0.317 s at 48000 Hz
    // is about 15.85 steps of 960 frames.
    for (const Case c : {Case{0.317f, 48000, 1, false}, Case{0.291f, 44100, 2, false}, Case{0.0731f, 24000, 2, true},
                         Case{0.113f, 48000, 1, true}}) {
        SCOPED_TRACE(testing::Message() << c.seconds << " s at " << c.rate << " Hz, loop " << c.loop);
        const AudioClipPtr clip = level("Tone", c.seconds, 0.25f, c.rate, c.channels);
        const AudioMixer::VoiceId unheard = mixer_->play(clip, 1, 1, c.loop, false, 1);
        const AudioMixer::VoiceId heard = mixed.play(clip, 1, 1, c.loop, false, 1);
        for (int step = 0; step < 25; ++step) {
            // One engine frame and one mix of 960 frames cover the same 0.02 s, so the two mixers
            // can be compared after every step.
            runFrames(1);
            mixed.mix(buffer.data(), kFramesPerStep);
            ASSERT_EQ(mixer_->isPlaying(unheard), mixed.isPlaying(heard)) << "step " << step;
            EXPECT_NEAR(mixer_->position(unheard), mixed.position(heard), 1e-4f) << "step " << step;
            EXPECT_FLOAT_EQ(mixer_->lastPeak(), mixed.lastPeak()) << "step " << step;
        }
        // The looping voices would otherwise play on and add to the peaks of the next case.
        mixer_->stop(unheard);
        mixed.stop(heard);
    }
}

TEST_F(AudioTest, AClipStillBeingMadePlaysAtOnceSilentlyAndKeepsTime) {
    std::promise<void> release;
    // The recipe captures the gate by value. A shared_future can be copied, while a plain future
    // can only be moved.
    std::shared_future<void> gate = release.get_future().share();
    const auto clips =
        pl::makeClipsInBackground({{"Late",
                                    [gate] {
                                        // Holds the worker until the test releases it, so the clip
                                        // is certain to be unready during the first checks.
                                        gate.wait();
                                        return level("Late", 0.5f);
                                    }},
                                   {"Broken", []() -> AudioClipPtr { throw std::runtime_error("no"); }}});
    const AudioClipPtr& late = clips[0];
    EXPECT_EQ(late->name(), "Late");
    EXPECT_FALSE(late->ready());
    source_->setClip(late);
    source_->play();
    runFrames(10);
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_NEAR(source_->time(), 0.2f, 0.001f);
    // The voice moves on without samples: time has passed, but nothing is heard.
    EXPECT_EQ(mixer_->lastPeak(), 0);
    release.set_value();
    // 0.5 s at 48000 Hz is 24000 frames. After this call the samples exist, so the next frame is
    // sure to be audible.
    EXPECT_EQ(late->frames(), 24000u);  // waits for the worker
    runFrames(1);
    EXPECT_NEAR(source_->time(), 0.22f, 0.001f);
    EXPECT_NEAR(mixer_->lastPeak(), 0.25f, 1e-5f);
    // 10 + 1 + 15 frames make 0.52 s since the play; had the clip started only when ready, it
    // would still be playing.
    runFrames(15);  // ends at 0.5 s, as if it had been made before the play
    EXPECT_FALSE(source_->isPlaying());

    EXPECT_EQ(clips[1]->frames(), 0u);  // a failed recipe is a silent clip
    source_->playOneShot(clips[1]);
    runFrames(1);
    EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioTest, ThePlayLogKeepsOnlyTheLatestPlays) {
    const AudioClipPtr clip = level("Hit", 0.01f);
    // Several times the log's size, plus a remainder, so old entries have to be dropped
    // repeatedly.
    const size_t total = 3 * AudioMixer::kRecordedPlays + 7;
    // The volume serves as a serial number that is read back from the log. Stopping each play at
    // once keeps the voice table from filling up.
    for (size_t i = 0; i < total; ++i) mixer_->stop(mixer_->play(clip, static_cast<float>(i), 1, false, true, 1));
    const auto& plays = mixer_->plays();
    ASSERT_LE(plays.size(), AudioMixer::kRecordedPlays);
    // The log may drop old entries in batches, so after a trim it can hold as little as half its
    // limit.
    ASSERT_GE(plays.size(), AudioMixer::kRecordedPlays / 2);
    // With 307 plays and 100 kept, the entries would have to be numbers 207 to 306 in order.
    for (size_t k = 0; k < plays.size(); ++k)
        EXPECT_EQ(plays[k].volume, static_cast<float>(total - plays.size() + k)) << "oldest first, none skipped";
}

TEST_F(AudioTest, WithoutAMixerSourcesStaySilentAndSayItOnce) {
    // The source from SetUp outlives the mixer here, so its calls have to cope with there being
    // none.
    engine().removeModule(mixer_.get());
    mixer_.reset();
    pl::Log::clearRecent();
    source_->setClip(level("Song", 1));
    source_->play();
    source_->playOneShot(level("Hit", 1));
    runFrames(2);
    EXPECT_FALSE(source_->isPlaying());
    int lines = 0;
    for (const std::string& l : pl::Log::recent()) lines += l.find("no audio mixer") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

}  // namespace
