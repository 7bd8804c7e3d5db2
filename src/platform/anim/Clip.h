#pragma once
// Procedural clips: a looping motion of a rig written as a function of its phase. The engine has none of
// its own: the game's content registers its clips per rig at start-up, and animators find them by name.
#include <span>
#include <string_view>

#include "platform/anim/Pose.h"

namespace pl {

struct Clip {
    std::string_view name;
    RigKind rig;
    /// Seconds of one loop.
    float period;
    /// Writes the pose at phase 0..1; phase 1 gives the pose of phase 0, so the clip loops seamlessly.
    void (*evaluate)(float phase, Pose& out);
};

/// Makes `clips` the clips of that rig, in place of any registered before; the first is the one a fresh
/// animator plays. The table is kept by reference, so it must outlive every animator. Call at start-up,
/// before animators are built and before other threads run.
void registerClips(RigKind rig, std::span<const Clip> clips);
/// The clip of that name for that rig, or null.
const Clip* findClip(RigKind rig, std::string_view name);
/// Every clip registered for a rig, in the order they were given.
std::span<const Clip> clipsFor(RigKind rig);
/// The clip a fresh animator of that rig plays: the first registered, or one that holds the rest pose
/// while none is.
const Clip& defaultClip(RigKind rig);

}  // namespace pl
