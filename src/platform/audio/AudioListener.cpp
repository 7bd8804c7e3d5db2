#include "platform/audio/AudioListener.h"

#include <atomic>

#include "platform/core/Reset.h"

namespace pl {

namespace {
std::atomic<bool> gPaused{false};
const bool kReset = Reset::add([] { gPaused = false; });
}  // namespace

void AudioListener::setPause(bool paused) { gPaused = paused; }
bool AudioListener::pause() { return gPaused; }

}  // namespace pl
