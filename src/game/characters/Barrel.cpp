#include "game/characters/Barrel.h"

#include "platform/core/Log.h"

void Barrel::PlaceBrokenParts(const glm::vec3& direction) {
    if (Isbarrel) {
        explosionParticals->setActive(true);
        collider->setEnabled(false);
        BrokenBarrelParts[0]->setKinematic(false);
        BrokenBarrelParts[1]->setKinematic(false);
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
    BrokenBarrelParts[0]->setKinematic(false);
    pl::Log::line("Here");
}
