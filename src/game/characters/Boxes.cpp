/*
 * Releases and throws the listed crate bodies in one pass, with a single sound for the whole
 * stack.
 */
#include "game/characters/Boxes.h"

#include "game/feedback/SoundManager.h"
#include "platform/core/Guard.h"
#include "platform/core/Transform.h"

void Boxes::AllBoxesBreak() {
    PL_FAIL_NULL(SoundManager::Instance, boxParts);
    SoundManager::Instance->PlayOnShot(SoundType::CrateBreak, 0.5f);
    for (auto& crate : boxParts) {
        // Must precede the push, because a kinematic body does not respond to forces.
        crate->setKinematic(false);
        // Acceleration mode leaves mass out: with a 0.02 s step, 400 m/s² adds 8 m/s to light and
        // heavy crates alike.
        crate->addForce(crate->transform().up() * BreakForce, pl::ForceMode::Acceleration);
    }
}

void Boxes::BreakBox(const glm::vec3&) { AllBoxesBreak(); }
