/*
 * Blows a bomb or barrel apart by freeing its kinematic pieces and pushing each with an explosion
 * force centred to one side along the punch direction.
 */
#include "game/characters/Barrel.h"

#include "platform/core/Guard.h"
#include "platform/core/Log.h"

void Barrel::PlaceBrokenParts(const glm::vec3& direction) {
    PL_FAIL_COND(BrokenBarrelParts.size() < (Isbarrel ? 2u : 1u));
    PL_FAIL_NULL(BrokenBarrelParts, explosionParticals);
    if (Isbarrel) PL_FAIL_NULL(collider);
    if (Isbarrel) {
        explosionParticals->setActive(true);
        collider->setEnabled(false);
        // Freed before the blast, since a kinematic body does not respond to forces.
        BrokenBarrelParts[0]->setKinematic(false);
        BrokenBarrelParts[1]->setKinematic(false);
        // With direction (0, 0, 1), the first piece's centre lies one unit towards -z and the
        // second's one unit towards +z.
        blast(*BrokenBarrelParts[0], -direction);
        blast(*BrokenBarrelParts[1], direction);
        return;
    }
    BrokenBarrelParts[0]->setKinematic(false);
    explosionParticals->setActive(true);
    blast(*BrokenBarrelParts[0], -direction);
}

// The centre sits beside the barrel rather than near the world origin, so the pieces fly apart.
void Barrel::blast(pl::Rigidbody& piece, const glm::vec3& offset) {
    piece.addExplosionForce(ExplosiveForce, transform().position() + offset, ExplosiveRadius);
}

void Barrel::SetKinamatic() {
    PL_FAIL_COND(BrokenBarrelParts.empty());
    PL_FAIL_NULL(BrokenBarrelParts);
    BrokenBarrelParts[0]->setKinematic(false);
    pl::Log::line("Here");
}
