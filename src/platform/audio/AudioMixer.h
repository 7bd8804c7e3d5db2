#pragma once
// Mixes the playing voices to the sound device: 48 kHz float stereo, up to kMaxVoices at once, on SDL's
// audio thread. Where no sound device exists (SDL's "dummy" driver, or no device opens) it runs as the
// null device: voices advance with the frame's real seconds instead, without mixing unless the last
// peak is asked for, and the latest plays are recorded for tests. Voices are guarded by one lock that the
// mixing thread holds only while it mixes one buffer.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/EngineModule.h"

namespace pl {

/// One play request, as the null device records it.
struct AudioPlay {
    std::string clip;
    float volume = 1;
    bool loop = false;
    bool oneShot = false;
    float time = 0;  ///< game time of the request, seconds
};

class AudioMixer final : public EngineModule {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kMaxVoices = 32;
    /// Plays the null device keeps; older ones are forgotten, so a long run holds a bounded log.
    static constexpr size_t kRecordedPlays = 512;

    enum class Device {
        Automatic,  ///< the system's device; the null device under the "dummy" driver or when none opens
        Null,       ///< never opens a device
        System,     ///< SDL's device whatever its driver (dummy included); null only when none opens
    };
    /// Becomes the current mixer until destroyed.
    explicit AudioMixer(Device device = Device::Automatic);
    ~AudioMixer() override;
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;
    static AudioMixer* current();

    bool isNullDevice() const { return device_ == 0; }

    using VoiceId = uint32_t;  ///< 0 is no voice
    /// Starts a clip from its beginning; gain is volume × scale. Returns 0 when the clip is empty or every
    /// voice is busy (the request is logged once per burst).
    VoiceId play(const AudioClipPtr& clip, float volume, float scale, bool loop, bool oneShot, uint32_t owner);
    void stop(VoiceId voice);
    void stopOwner(uint32_t owner);
    bool isPlaying(VoiceId voice) const;
    /// Voices of an owner still playing.
    int voicesOf(uint32_t owner) const;
    int activeVoices() const;
    /// Changes the volume of an owner's voices (each keeps its scale).
    void setOwnerVolume(uint32_t owner, float volume);
    /// Seconds into the clip, 0 for no voice.
    float position(VoiceId voice) const;

    /// Adds the voices into `frames` stereo frames at out (overwriting it): the device callback.
    /// Silence without advancing while AudioListener is silent.
    void mix(float* out, int frames);
    /// Largest absolute sample of the last mix. The null device mixes its last frame's span only here.
    float lastPeak() const;

    /// Plays recorded by the null device, oldest first: at most the latest kRecordedPlays.
    const std::vector<AudioPlay>& plays() const { return plays_; }
    void clearPlays() { plays_.clear(); }

    /// Null device: advances by this frame's real seconds.
    void onEndOfFrame() override;

private:
    struct Voice {
        AudioClipPtr clip;
        double position = 0;  // clip frames
        double step = 0;      // clip frames per output frame; 0 until the clip is ready
        double waited = 0;    // output frames that passed while the clip was still being made
        float volume = 1, scale = 1;
        uint32_t owner = 0, generation = 0;
        bool loop = false, active = false;
        bool sounding() const;
        /// Whether the clip can be read; the first time, the voice catches up with the frames it waited.
        bool start(int frames);
        /// Moves on by `frames` output frames exactly as mixing them would, ending or wrapping.
        void advance(int frames);
    };
    Voice* find(VoiceId id);
    const Voice* find(VoiceId id) const;
    static void callback(void* self, uint8_t* stream, int bytes);
    /// Mixes voices into out, advancing them; returns the peak.
    static float mixVoices(Voice* voices, float* out, int frames);
    void advanceNullDevice(int frames);
    void record(AudioPlay play);

    mutable std::mutex mutex_;
    Voice voices_[kMaxVoices];
    mutable float peak_ = 0;
    uint32_t device_ = 0;  // SDL device id; 0 is the null device
    double pendingFrames_ = 0;
    // Null device: the voices as the last frame's span began, mixed only when its peak is read.
    mutable Voice unheard_[kMaxVoices];
    mutable int unheardFrames_ = 0;
    mutable std::vector<float> scratch_;
    std::vector<AudioPlay> plays_;
    bool warnedFull_ = false;
};

}  // namespace pl
