#pragma once
// One entry of the particle manager's table: a kind of effect, the template it is copied from and the
// live copy that requests re-use.
#include <string>

#include "game/feedback/ParticleType.h"
#include "platform/core/GameObject.h"

struct ParticleClass {
    ParticleType Type = ParticleType::HitBlood;
    /// Name of the effect's template; the copy, or one of its children, carries a particle system.
    std::string Particle;
    /// The live copy; none until the first request.
    pl::Ref<pl::GameObject> particleHolder;
};
