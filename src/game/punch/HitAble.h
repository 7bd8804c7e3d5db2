#pragma once
// Aims the punch: while the touch field is pressed it casts a small sphere from the game camera through
// the pointer, moves and scales the crosshair and hands the aimed point to the arm; on release it throws
// the punch. When the arm arrives it resolves what the fist struck, and the level's last death turns
// into the level's completion on the next frame.
#include <glm/glm.hpp>

#include "game/punch/HitAbleSettings.h"
#include "platform/core/Component.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"

class RagdollHandler;

class HitAble final : public pl::Component {
public:
    static constexpr float kCastRadius = 0.15f;  ///< world units

    explicit HitAble(const HitAbleSettings& settings = {});

    pl::LayerMask layerMask;
    /// The character body part under the crosshair; null on anything else.
    pl::Ref<pl::Rigidbody> playerrb;
    float forceApply;
    /// The level's last character has died; the next aiming step completes the level.
    bool isAllDead = false;
    /// The character last aimed at; kept when the aim moves off characters.
    pl::Ref<RagdollHandler> ragdollHandler;
    float minScale;
    float maxScale;
    float maxDistance;
    float playerHitScale;
    glm::vec3 hitPos{0};
    pl::Ray ray;
    pl::RaycastHit hit;
    /// A press is under way whose release throws a punch.
    bool canWork = false;
    /// The next pressed frame is the first of a new press.
    bool onetimecall = true;
    bool headShot = false;
    glm::vec3 mouseScreenPosition{0};  ///< pixels, at the last frame whose cast hit
    glm::vec2 localPoint{0};           ///< that point in the crosshair's parent rectangle
    /// The last ball a punch struck.
    pl::Ref<pl::Rigidbody> rb;

    /// Back to idle for a new level.
    void Reset();
    void Setup();
    /// The arm's stretch has ended: act on what the last cast reached.
    void OnHandReachTarget();
    void punch();

    void Update() override;

private:
    void aim();
};
