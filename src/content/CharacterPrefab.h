#pragma once
// The character prefab: the humanoid rig with RagdollHandler and IK on its root, a Bone on every body
// part (layer 6, the head tagged "Head"), both head looks (standard and apple, one active), eyes whose
// texture death removes, eye sockets, the body's colours and an optional held prop.
#include <string>

#include "content/LevelTemplate.h"

namespace pl {
class Transform;
}
class RagdollHandler;

namespace content {

/// What a level sets on one character beyond its look.
struct CharacterRole {
    /// Does not follow the punch arm with its look.
    bool stopik = false;
    /// Its falling body knocks down the characters it hits.
    bool seekhLevel = false;
    /// Its falling body also pushes props.
    bool onHitOthersEffect = true;
    /// A prop in its right hand that spins and drops at death: "", "phone", "guitar" or "drone".
    std::string holds;
    /// Turns of the held prop, degrees per second.
    float holdSpin = 180;
};

RagdollHandler& buildCharacterPrefab(const CharacterSpec& spec, const CharacterRole& role, pl::Transform& parent);

}  // namespace content
