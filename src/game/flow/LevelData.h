#pragma once
// The root component of a built level: its living characters, cameras, extra heads, rings, vehicles and
// queue spots, its template's flags, and the decision that everyone is dead.
#include <vector>

#include <glm/glm.hpp>

#include "game/flow/LevelFlags.h"
#include "platform/anim/PathMover.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/VirtualCamera.h"
#include "platform/ui/UiEvent.h"

class RagdollHandler;

class LevelData : public pl::Component, public LevelFlags {
public:
    /// Volume of the ambient loop of a level without a background sound of its own.
    static constexpr float kAmbientVolume = 0.25f;

    /// The level's camera; its far clip plane is set to 120 at level start.
    pl::Ref<pl::VirtualCamera> virtualCamera;
    /// The living characters, in template order; dead ones are removed.
    std::vector<pl::Ref<RagdollHandler>> ragdollHandler;
    /// Extra heads: entry 0 the apple look, entry 1 the standard look.
    std::vector<pl::Ref<pl::GameObject>> otherTwoHeads;
    std::vector<pl::Ref<pl::MeshRenderer>> otherheadsSkinnded;
    std::vector<pl::Ref<pl::MeshRenderer>> otherAppleHeadSkins;
    bool havingOtherHeads = false;
    /// A level-specific hint, hidden at the first press; may be unset.
    pl::Ref<pl::GameObject> LevelTutorial;
    std::vector<pl::Ref<pl::Rigidbody>> OtherHeads;
    std::vector<pl::Ref<pl::Rigidbody>> otherAppleHeadRb;
    /// The ring props, kinematic until punched.
    std::vector<pl::Ref<pl::Rigidbody>> OlympicRings;
    /// The vehicles; enabled when everyone is dead.
    std::vector<pl::Ref<pl::PathMover>> Cars;
    /// Queue spots, first spot first; the first is removed at every death.
    std::vector<pl::Ref<pl::Transform>> PlayerPositioning;
    /// Invoked once when the last character dies.
    pl::UiEvent OnAllPlayerKill;
    /// Deaths so far, from -1.
    int counter = -1;

    /// Right after the level is built.
    void Reset();
    /// Removes a dead character; true when nobody is left.
    bool CheckForAllDead(RagdollHandler* enemy);
    /// The others look at the punched character for 1 s.
    pl::Routine IKTrunOn(pl::Ref<RagdollHandler> enemy);
    /// The first living character, null when none is left.
    RagdollHandler* AnyAlivePlayer() const;
    /// Moves the next character to the first queue spot over `duration` seconds.
    void PlayerPostion(float duration);
    /// Frees the rings, pushing them along dir unless they are glass.
    void HitOlympicRings(const glm::vec3& dir);
    void RemoveFromList(RagdollHandler* enemy);

private:
    void Init();
    void tintExtraHeads(const glm::vec4& tint);
};
