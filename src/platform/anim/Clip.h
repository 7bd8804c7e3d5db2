#pragma once
// Procedural clips: a looping motion of a rig written as a function of its phase. Humanoid clips are
// named as the character animations are triggered (Idle, Dance, ...); the arm clips are ReadyToPunch
// and StopAnim.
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

/// The clip of that name for that rig, or null.
const Clip* findClip(RigKind rig, std::string_view name);
/// Every clip of a rig, the humanoid ones in the order of the game's animation types (Idle first).
std::span<const Clip> clipsFor(RigKind rig);
/// The clip a fresh animator of that rig plays.
const Clip& defaultClip(RigKind rig);

}  // namespace pl
