#pragma once
// Makes clips on one worker thread, one after another in the order asked, so start-up need not wait for
// sounds to be synthesised. Engine shutdown stops every batch still running, without waiting for it:
// clips not made by then, the one being made included, are silent.
#include <functional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace pl {

struct ClipOrder {
    std::string name;
    std::function<AudioClipPtr()> make;  ///< runs on the worker; a throw gives a silent clip
};

/// One clip per order, playable at once: each sounds from when it is made (AudioClip::ready).
std::vector<AudioClipPtr> makeClipsInBackground(std::vector<ClipOrder> orders);

}  // namespace pl
