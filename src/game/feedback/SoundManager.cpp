/*
 * Looks a requested kind up in soundData and plays a random variant of it. One-shots go through
 * OneShotSound and put their entry on cooldown, which a Delay routine lifts; the background goes
 * through BgSound, where a new request replaces the clip. Both scale the volume by the sound
 * setting as it stands at the request.
 */
#include "game/feedback/SoundManager.h"

#include <cstdio>

#include "game/flow/GameData.h"
#include "platform/core/Application.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Reset.h"

pl::Ref<SoundManager> SoundManager::Instance;

namespace {
const bool kSoundManagerReset = pl::Reset::add([] { SoundManager::Instance.reset(); });

// Requests show in the development log, so a run can be followed by ear and by eye.
void logRequest(const char* call, SoundType type, float vol) {
    if (!pl::Application::isDev()) return;
    char line[64];
    std::snprintf(line, sizeof line, "%s %s %g", call, NameOf(type), static_cast<double>(vol));
    pl::Log::line(line);
}

const pl::AudioClipPtr& pick(const SoundClass& entry) {
    return entry.clip[static_cast<size_t>(pl::Random::range(0, static_cast<int>(entry.clip.size())))];
}
}  // namespace

void SoundManager::Awake() {
    // The first instance stays: a later one removes its own object and never takes over Instance.
    if (Instance && Instance.get() != this) {
        pl::destroy(&gameObject());
        return;
    }
    Instance = this;
    gameObject().dontDestroyOnLoad();
}

void SoundManager::PlayOnShot(SoundType type, float vol) {
    logRequest("PlayOnShot", type, vol);
    PL_FAIL_NULL(OneShotSound);
    for (size_t i = 0; i < soundData.size(); ++i) {
        SoundClass& entry = soundData[i];
        // The cooldown is per entry: with two entries of a kind, two requests within 0.1 s both
        // sound and a third is dropped.
        if (entry.Type != type || !entry.canSound) continue;
        OneShotSound->playOneShot(pick(entry), static_cast<float>(GameData::SoundVolume()) * vol);
        entry.canSound = false;
        // Captures the index, since a reference to the entry would dangle if soundData grew during
        // the wait.
        startRoutine(Delay([this, i] { soundData[i].canSound = true; }, kCooldown));
        return;
    }
}

void SoundManager::PlayBG(SoundType type, float vol) {
    logRequest("PlayBG", type, vol);
    PL_FAIL_NULL(BgSound);
    for (const SoundClass& entry : soundData) {
        if (entry.Type != type) continue;
        const pl::AudioClipPtr& chosen = pick(entry);
        if (BgSound->clip() != chosen) BgSound->setClip(chosen);
        // A setting of 0 still starts the source, at volume 0.
        BgSound->setVolume(static_cast<float>(GameData::SoundVolume()) * vol);
        BgSound->setLoop(true);  // the source takes looping at play
        BgSound->play();
        return;
    }
}

void SoundManager::StopBG() {
    PL_FAIL_NULL(BgSound);
    if (BgSound->isPlaying()) BgSound->stop();
}

pl::Routine SoundManager::Delay(std::function<void()> Callback, float t) {
    co_await pl::Wait::seconds(t);
    Callback();
}
