#pragma once
// Spawns the game's particle effects by kind, keeping one live copy per table entry and re-using it.
// A non-looping effect switches itself off two seconds after its duration. One per process; survives
// scene loads.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "game/feedback/ParticleClass.h"
#include "platform/core/Component.h"

class ParticleManager final : public pl::Component {
public:
    /// The single live instance.
    static pl::Ref<ParticleManager> Instance;

    std::vector<ParticleClass> particleData;

    /// Seconds a non-looping effect stays active after its duration.
    static constexpr float kLinger = 2.f;

    /// Plays the first entry of the kind at Pos (world) with rot (world Euler degrees); a zero Pos or rot
    /// keeps the copy's last one. Returns the copy that plays, or null when no entry has the kind.
    pl::GameObject* spawnParticles(ParticleType type, glm::vec3 Pos, glm::vec3 rot, pl::Transform* parent, bool loop,
                                   bool canSpawnMultiple);
    /// Deactivates the live copy of every entry of the kind.
    void StopParticle(ParticleType type);
    /// Waits t seconds of game time, then calls Callback.
    pl::Routine Delay(std::function<void()> Callback, float t);

    void Awake() override;
};
