/*
 * Plays through whichever mixer is current, looked up again on each call, so a source keeps no
 * pointer to one and starts nothing while there is none. Each source tags its voices with its own
 * id, which lets volume, stop and count cover the main clip and the one-shots together.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioMixer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reset.h"

namespace pl {

namespace {
uint32_t gNextId = 1;
bool gWarned = false;  // a missing mixer is reported once
// gNextId is left out so that sources made after a reset do not repeat earlier ids.
const bool kAudioSourceReset = Reset::add([] { gWarned = false; });

AudioMixer* mixer(const AudioSource& source) {
    AudioMixer* m = AudioMixer::current();
    if (!m && !gWarned) Log::line("AudioSource on '" + source.gameObject().name() + "': no audio mixer; nothing plays");
    gWarned = gWarned || !m;
    return m;
}
}  // namespace

AudioSource::AudioSource() : id_(gNextId++) {}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    if (AudioMixer* m = AudioMixer::current()) m->setOwnerVolume(id_, volume_);
}

void AudioSource::play() {
    AudioMixer* m = mixer(*this);
    if (!m) return;
    // main_ may be 0 or name a voice that has ended; the mixer ignores such ids.
    m->stop(main_);
    main_ = m->play(clip_, volume_, 1, loop_, false, id_);
}

void AudioSource::stop() {
    if (AudioMixer* m = AudioMixer::current()) m->stopOwner(id_);
    main_ = 0;
}

bool AudioSource::isPlaying() const { return voiceCount() > 0; }

void AudioSource::playOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (AudioMixer* m = mixer(*this)) m->play(clip, volume_, volumeScale, false, true, id_);
}

int AudioSource::voiceCount() const {
    const AudioMixer* m = AudioMixer::current();
    return m ? m->voicesOf(id_) : 0;
}

float AudioSource::time() const {
    const AudioMixer* m = AudioMixer::current();
    return m ? m->position(main_) : 0.f;
}

void AudioSource::OnDisable() { stop(); }

}  // namespace pl
