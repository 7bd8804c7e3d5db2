#pragma once
// A level's character: a humanoid rig with its body parts on layer 6 (the head tagged "Head") and a
// RagdollHandler on its root, playing its idle clip.
#include "content/LevelTemplate.h"

namespace pl {
class Transform;
}
class RagdollHandler;

namespace content {

/// Body parts of characters: what the aim recognises as a character.
constexpr int kCharacterLayer = 6;

RagdollHandler& buildCharacter(const CharacterSpec& spec, pl::Transform& parent);

}  // namespace content
