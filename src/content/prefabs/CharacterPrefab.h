#pragma once
// The character prefab: the humanoid rig with RagdollHandler and IK on its root, a Bone on every body
// part (layer 6, the head tagged "Head"), both head looks (standard and apple, one active), eyes whose
// texture death removes, eye sockets, the body's colours and an optional held prop.
#include <cstdint>

#include "content/data/LevelTemplate.h"
#include "content/prefabs/CharacterRole.h"

namespace pl {
class Transform;
}
class RagdollHandler;

namespace content {

/// `seed` chooses the character's build, hair, clothes and colours where the level leaves them open.
RagdollHandler& buildCharacterPrefab(const CharacterDesc& desc, const CharacterRole& role, uint32_t seed,
                                     pl::Transform& parent);

}  // namespace content
