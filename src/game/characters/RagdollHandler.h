#pragma once
// A character of a level: animated while alive; knocked down it turns into a ragdoll of its body parts
// and dies, taking the death tint on its own materials.
#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "platform/anim/Animator.h"
#include "platform/anim/SceneTweenAnimation.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/UiEvent.h"

class IK;
class OtherObjectsBehave;

class RagdollHandler : public pl::Component {
public:
    /// Every body part; kinematic while the character is alive. Entry 0 takes the explosions' push.
    std::vector<pl::Ref<pl::Rigidbody>> allPartRb;
    /// Entry 0 the head of the apple look, entry 1 the standard look.
    std::array<pl::Ref<pl::GameObject>, 2> PlayerHeads;
    /// The character holds a prop that reacts to its death.
    bool anyObjParent = false;
    pl::Ref<OtherObjectsBehave> anyObj;
    pl::Ref<IK> ik;
    /// Dead; set once, never cleared.
    bool damaged = false;
    /// Plays the idle animation; disabled at the knock-down.
    pl::Ref<pl::Animator> animator;
    /// Where the head looks during the IK pass; may be unset.
    pl::Ref<pl::Transform> target;
    /// The head's body, kinematic until a head shot.
    pl::Ref<pl::Rigidbody> headRb;
    pl::Ref<pl::Rigidbody> appleHeadRb;
    /// The head's collider, disabled until a head shot.
    pl::Ref<pl::Collider> HeadCollider;
    pl::Ref<pl::Collider> appleHeadCollider;
    /// Where the others look when this one is hit.
    pl::Ref<pl::Transform> posToLookAt;
    pl::Ref<pl::MeshRenderer> Body, Head, leftEye, rightEye, leftEyeSocket, rightEyeSocket;
    /// Body, head and left eye socket of the apple look.
    std::array<pl::Ref<pl::MeshRenderer>, 3> AppleBodyRender;
    /// An EnableAnim::AnimationType value.
    int animaitonInt = 0;
    /// A scene-set motion, removed at death; may be unset.
    pl::Ref<pl::SceneTweenAnimation> tweenAnimation;
    /// The death tint, RGBA 0..1.
    glm::vec4 color{0.45f, 0.55f, 0.45f, 1};
    bool isIkOn = false;
    /// Invoked at death.
    pl::UiEvent OnDie;

    void AnimationPlay();
    /// Picks the standard or the apple look.
    void Init();
    /// Level start: the animator plays again.
    void Reset();
    /// Knocks the character down: animator off, bodies released, dead, hit sound.
    void AfterUpButton();
    /// Knocked down, then thrown along the punch and up.
    void AfterExplosion();
    /// The head comes loose.
    void OnHeadShot();
    void KillByOtherThings();
    /// false: releases the bodies of a living character to physics, then dies; true: makes them kinematic.
    void RagdollRigidbodies(bool setKinamatic);
    void Die();
    /// Releases every body part without killing.
    void enableRagdoll();
    /// Puts a Bone on the object of every body part.
    void AssignBones();
    /// After 3 s of game time the body freezes where it lies.
    pl::Routine DisAbleRigidbody();

    void Start() override;
    void OnAnimatorIK(int layer) override;
};
