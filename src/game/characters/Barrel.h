#pragma once
// A bomb or a barrel (tag "Bomb"): kinematic pieces that a punch blows apart, with the blast effect.
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

class Barrel final : public pl::Component {
public:
    /// Kinematic until the blast: two for a barrel, at least one for a bomb.
    std::vector<pl::Ref<pl::Rigidbody>> BrokenBarrelParts;
    /// The intact barrel's collider; a barrel's blast switches it off.
    pl::Ref<pl::Collider> collider;
    float ExplosiveForce = 600;  ///< N over one physics step, at the blast centre
    float ExplosiveRadius = 5;   ///< world units
    /// The blast effect, inactive until the blast.
    pl::Ref<pl::GameObject> explosionParticals;
    /// Two-piece barrel; otherwise a one-piece bomb.
    bool Isbarrel = false;

    /// The blast along the punch direction (unit): the pieces are pushed from centres on either side of
    /// the barrel along it.
    void PlaceBrokenParts(const glm::vec3& direction);
    /// A falling body knocks the first piece loose.
    void SetKinamatic();

private:
    void blast(pl::Rigidbody& piece, const glm::vec3& offset);
};
