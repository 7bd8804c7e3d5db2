#pragma once
// ALSA prints every failed step of its device probe on stderr (eight lines on a machine without a sound
// card); the mixer says in one line of its own that it runs silent instead.
namespace pl {

/// Sends ALSA's own error lines nowhere; safe to call more than once.
void silenceAlsaErrors();

}  // namespace pl
