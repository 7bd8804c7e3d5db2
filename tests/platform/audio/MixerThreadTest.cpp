// The mixer fed by SDL's own audio thread (the dummy driver runs one too), with the game thread starting
// and stopping voices meanwhile. Run under the thread sanitizer to check the hand-over.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"

namespace {

TEST(MixerThread, GameThreadPlaysAndStopsWhileTheDeviceMixes) {
    pl::AudioMixer mixer(pl::AudioMixer::Device::System);
    if (mixer.isNullDevice()) GTEST_SKIP() << "no SDL audio device, not even the dummy one";
    const auto clip = std::make_shared<const pl::AudioClip>("Tone", 48000, 1, std::vector<float>(4800, 0.5f));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    bool heard = false;
    for (int round = 0; std::chrono::steady_clock::now() < deadline && !(heard && round > 200); ++round) {
        const auto voice = mixer.play(clip, 1, 1, round % 3 == 0, round % 2 == 0, 1);
        mixer.setOwnerVolume(1, 0.5f + 0.5f * static_cast<float>(round % 2));
        pl::AudioListener::setPause(round % 7 == 0);
        if (round % 5 == 0) mixer.stop(voice);
        if (round % 11 == 0) mixer.stopOwner(1);
        mixer.onEndOfFrame();  // reaps voices the device finished
        heard = heard || mixer.lastPeak() > 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    pl::AudioListener::setPause(false);
    EXPECT_TRUE(heard);
}

}  // namespace
