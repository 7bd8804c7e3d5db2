/*
 * Voices live in a fixed array behind one mutex: play fills a free slot, then either the SDL
 * callback or the null device's step in onEndOfFrame moves it along. A voice that runs out is only
 * marked with position -1; onEndOfFrame later frees the slot and drops the clip, so it has to keep
 * running or finished voices use up the slots. The null device moves voices by arithmetic alone
 * and keeps a copy from before the step, which lastPeak mixes on demand.
 */
#include "platform/audio/AudioMixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <span>

#include "platform/audio/AlsaErrors.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace pl {

namespace {
AudioMixer* gCurrent = nullptr;
// Slot 5 in generation 3 has the id (3 << 8) | 5 = 773. Eight bits leave room for 256 slots, so
// kMaxVoices must not exceed that.
constexpr uint32_t kIndexBits = 8;  // voice ids: generation above, index below

// Whatever the log switch: a player should know why there is no sound. The library's reason goes to the log.
void saySilent(const char* why) {
    // The stderr line appears once per process, while the log gets a line with the reason on every
    // call.
    static bool said = false;
    if (!said) std::fputs("no audio device: running silent\n", stderr);
    said = true;
    Log::line(std::string("Audio: ") + why + "; using the null device");
}
}  // namespace

// Ended voices (position -1) stay active until the main thread reaps them.
bool AudioMixer::Voice::sounding() const { return active && clip && position >= 0; }

bool AudioMixer::Voice::start(int frames) {
    if (step > 0) return true;
    if (!clip->ready()) {
        waited += frames;
        return false;
    }
    step = static_cast<double>(clip->sampleRate()) / kSampleRate;
    position = waited * step;
    return true;
}

void AudioMixer::Voice::advance(int frames) {
    const double length = static_cast<double>(clip->frames());
    // Mixing checks the end before each frame: the first frame at or past it ends a one-shot voice.
    const double framesBeforeEnd = position < length ? std::ceil((length - position) / step) : 0;
    // The comparison is strict to match mixVoices: at position 99 of 100 with step 0.5, two frames
    // remain, so advancing by 2 leaves the voice at 100 and it ends on the next call. An empty
    // clip ends even when looping, which also keeps fmod from dividing by zero.
    if ((!loop || length == 0) && framesBeforeEnd < frames) {
        position = -1;  // ended: reaped on the main thread
        return;
    }
    position += step * frames;
    if (loop && position >= length) position = std::fmod(position, length);
}

AudioMixer* AudioMixer::current() { return gCurrent; }

AudioMixer::AudioMixer(Device device) {
    gCurrent = this;
    if (device == Device::Null) return;
    silenceAlsaErrors();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        saySilent(SDL_GetError());
        return;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    // Leaving device_ at 0 is what selects the null device. This is not a failure, so nothing is
    // reported.
    if (device == Device::Automatic && driver && std::strcmp(driver, "dummy") == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &AudioMixer::callback;
    want.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);  // SDL converts to the device's format
    if (device_ == 0) {
        saySilent(SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // SDL opens a device paused; the callback starts running only after this call.
    SDL_PauseAudioDevice(device_, 0);
}

AudioMixer::~AudioMixer() {
    if (device_) {
        SDL_CloseAudioDevice(device_);  // joins the mixing thread
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // A mixer made later may already have taken over as current, and must stay so.
    if (gCurrent == this) gCurrent = nullptr;
}

void AudioMixer::callback(void* self, uint8_t* stream, int bytes) {
    // One stereo frame is two floats, 8 bytes, so a buffer of 8192 bytes holds 1024 frames.
    static_cast<AudioMixer*>(self)->mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

AudioMixer::Voice* AudioMixer::find(VoiceId id) {
    // The caller must hold the lock. An id whose slot has since been reused fails the generation
    // check and finds nothing, so a stale id cannot touch another sound.
    const uint32_t index = id & ((1u << kIndexBits) - 1);
    if (id == 0 || index >= kMaxVoices) return nullptr;
    Voice& v = voices_[index];
    return v.active && v.generation == (id >> kIndexBits) ? &v : nullptr;
}

const AudioMixer::Voice* AudioMixer::find(VoiceId id) const { return const_cast<AudioMixer*>(this)->find(id); }

AudioMixer::VoiceId AudioMixer::play(const AudioClipPtr& clip, float volume, float scale, bool loop, bool oneShot,
                                     uint32_t owner) {
    // ready() has to be asked first, because frames() on a clip still being made would wait for
    // it.
    if (!clip || (clip->ready() && clip->frames() == 0)) return 0;
    // Recorded before a slot is sought, so a request that finds every voice busy is listed too.
    if (isNullDevice()) record({clip->name(), volume * scale, loop, oneShot, Time::time()});
    std::lock_guard lock(mutex_);
    for (uint32_t i = 0; i < kMaxVoices; ++i) {
        Voice& v = voices_[i];
        if (v.active) continue;
        v.clip = clip;
        v.position = 0;
        v.step = 0;
        v.waited = 0;
        v.volume = volume;
        v.scale = scale;
        v.loop = loop;
        v.owner = owner;
        // The generation keeps to 24 bits and skips 0 when it wraps, so even slot 0 never yields
        // the id 0: its first voice is 256.
        v.generation = (v.generation + 1) & ((1u << (32 - kIndexBits)) - 1);
        if (v.generation == 0) v.generation = 1;
        v.active = true;
        warnedFull_ = false;
        return (v.generation << kIndexBits) | i;
    }
    if (!warnedFull_)
        Log::line("Audio: all " + std::to_string(kMaxVoices) + " voices busy; '" + clip->name() + "' not played");
    warnedFull_ = true;
    return 0;
}

void AudioMixer::record(AudioPlay play) {
    // Forgetting the older half at once keeps the cost per play constant.
    if (plays_.size() >= kRecordedPlays) plays_.erase(plays_.begin(), plays_.begin() + kRecordedPlays / 2);
    plays_.push_back(std::move(play));
}

void AudioMixer::stop(VoiceId id) {
    std::lock_guard lock(mutex_);
    if (Voice* v = find(id)) {
        v->active = false;
        v->clip.reset();
    }
}

void AudioMixer::stopOwner(uint32_t owner) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_)
        if (v.active && v.owner == owner) {
            v.active = false;
            v.clip.reset();
        }
}

bool AudioMixer::isPlaying(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* v = find(id);
    return v && v->sounding();
}

int AudioMixer::voicesOf(uint32_t owner) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const Voice& v : voices_) n += v.sounding() && v.owner == owner;
    return n;
}

int AudioMixer::activeVoices() const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const Voice& v : voices_) n += v.sounding();
    return n;
}

void AudioMixer::setOwnerVolume(uint32_t owner, float volume) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_)
        if (v.active && v.owner == owner) v.volume = volume;
}

float AudioMixer::position(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* v = find(id);
    if (!v || !v->sounding()) return 0.f;
    // Until the voice has started, its waiting time counts as its position: 24000 waited frames
    // are 0.5 s. The time therefore does not jump back when start catches up.
    return static_cast<float>(v->step > 0 ? v->position / v->clip->sampleRate() : v->waited / kSampleRate);
}

float AudioMixer::lastPeak() const {
    std::lock_guard lock(mutex_);
    // Mixing advances the copied voices, so the span is mixed once and later calls return the
    // stored peak. With a real device the count stays 0 and peak_ comes from mix.
    if (unheardFrames_ > 0) {
        if (scratch_.size() < static_cast<size_t>(unheardFrames_) * 2)
            scratch_.resize(static_cast<size_t>(unheardFrames_) * 2);
        peak_ = mixVoices(unheard_, scratch_.data(), unheardFrames_);
        unheardFrames_ = 0;
    }
    return peak_;
}

void AudioMixer::mix(float* out, int frames) {
    std::lock_guard lock(mutex_);
    if (AudioListener::silent()) {
        std::fill(out, out + static_cast<size_t>(frames) * 2, 0.f);
        peak_ = 0;
        return;
    }
    peak_ = mixVoices(voices_, out, frames);
}

// Touches the voices without locking, so the caller must hold the mutex.
float AudioMixer::mixVoices(Voice* voices, float* out, int frames) {
    std::fill(out, out + static_cast<size_t>(frames) * 2, 0.f);
    for (Voice& v : std::span(voices, kMaxVoices)) {
        // A finished voice keeps its clip until the main thread reaps it, so no clip is freed here.
        if (!v.sounding() || !v.start(frames)) continue;
        const AudioClip& clip = *v.clip;
        const float* s = clip.samples().data();
        const size_t count = clip.frames();
        const double length = static_cast<double>(count);
        const float gain = v.volume * v.scale;
        const bool stereo = clip.channels() == 2;
        for (int f = 0; f < frames; ++f) {
            if (v.position >= length) {
                if (!v.loop || count == 0) {
                    v.position = -1;  // ended: reaped on the main thread
                    break;
                }
                // fmod rather than one subtraction, since a voice that waited for its clip can be
                // several lengths ahead: 250 in a clip of 100 becomes 50.
                v.position = std::fmod(v.position, length);
            }
            const size_t i = static_cast<size_t>(v.position);
            // Position 2.25 blends a quarter of the way from frame 2 to frame 3. After the last
            // frame a loop blends toward frame 0, while a one-shot holds its last sample instead
            // of reading past the end.
            const size_t j = i + 1 < count ? i + 1 : (v.loop ? 0 : i);
            const float t = static_cast<float>(v.position - static_cast<double>(i));
            float l, r;
            if (stereo) {
                l = s[i * 2] + (s[j * 2] - s[i * 2]) * t;
                r = s[i * 2 + 1] + (s[j * 2 + 1] - s[i * 2 + 1]) * t;
            } else {
                l = r = s[i] + (s[j] - s[i]) * t;
            }
            out[f * 2] += l * gain;
            out[f * 2 + 1] += r * gain;
            v.position += v.step;
        }
    }
    float peak = 0;
    for (int k = 0; k < frames * 2; ++k) {
        // Clamped only after all voices are summed, so loud voices can still cancel each other,
        // and the peak is at most 1.
        out[k] = std::clamp(out[k], -1.f, 1.f);
        peak = std::max(peak, std::abs(out[k]));
    }
    return peak;
}

void AudioMixer::advanceNullDevice(int frames) {
    std::lock_guard lock(mutex_);
    unheardFrames_ = 0;
    peak_ = 0;
    if (AudioListener::silent()) return;
    // Copied before the voices move, so that lastPeak hears the span just passed. The copies also
    // share the clips until the next copy replaces them.
    std::copy(std::begin(voices_), std::end(voices_), std::begin(unheard_));
    unheardFrames_ = frames;
    for (Voice& v : voices_)
        if (v.sounding() && v.start(frames)) v.advance(frames);
}

void AudioMixer::onEndOfFrame() {
    if (isNullDevice()) {
        // The fraction of a frame is carried over so that no time is lost: 0.01001 s is 480.48
        // frames, of which 480 pass now and 0.48 waits.
        pendingFrames_ += static_cast<double>(Time::unscaledDeltaTime()) * kSampleRate;
        const int frames = static_cast<int>(pendingFrames_);
        pendingFrames_ -= frames;
        if (frames > 0) advanceNullDevice(frames);
    }
    // Locked only here, because advanceNullDevice takes the same non-recursive mutex itself.
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_)
        if (v.active && v.position < 0) {
            v.active = false;
            v.clip.reset();
        }
}

}  // namespace pl
