#include <array>

#include "platform/anim/Clip.h"

namespace pl {
namespace {

constexpr size_t kRigKinds = 2;

size_t slot(RigKind rig) { return static_cast<size_t>(rig); }

void holdRest(float, Pose& p) { p = Pose(); }

// What a rig plays while the content has registered no clips for it: the bones keep their rest pose.
constexpr std::array<Clip, kRigKinds> kRest{Clip{"Rest", RigKind::Humanoid, 1.f, holdRest},
                                            Clip{"Rest", RigKind::Arm, 1.f, holdRest}};

// Filled at start-up, before any animator exists; read-only afterwards.
std::array<std::span<const Clip>, kRigKinds> registered;

}  // namespace

void registerClips(RigKind rig, std::span<const Clip> clips) { registered[slot(rig)] = clips; }

std::span<const Clip> clipsFor(RigKind rig) { return registered[slot(rig)]; }

const Clip* findClip(RigKind rig, std::string_view name) {
    for (const Clip& c : clipsFor(rig))
        if (c.name == name) return &c;
    return nullptr;
}

const Clip& defaultClip(RigKind rig) {
    const std::span<const Clip> clips = clipsFor(rig);
    return clips.empty() ? kRest[slot(rig)] : clips.front();
}

}  // namespace pl
