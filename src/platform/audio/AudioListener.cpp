/*
 * Keeps two independent silence flags, atomic so that the mixing thread reads them without a lock;
 * either one silences the mix, and the Reset hook clears both.
 */
#include "platform/audio/AudioListener.h"

#include <atomic>

#include "platform/core/Reset.h"

namespace pl {

namespace {
std::atomic<bool> gPaused{false};
std::atomic<bool> gHeld{false};
const bool kAudioListenerReset = Reset::add([] {
    gPaused = false;
    gHeld = false;
});
}  // namespace

void AudioListener::setPause(bool paused) { gPaused = paused; }
bool AudioListener::pause() { return gPaused; }
void AudioListener::setHeld(bool held) { gHeld = held; }
bool AudioListener::silent() { return gPaused || gHeld; }

}  // namespace pl
