#pragma once
// CPU particles: a burst at the start of each cycle of `duration` seconds, flying out in a cone around the
// object's up axis, falling with gravity and fading over their lifetime. Simulated on game time in
// Update, also headless; drawn as soft round camera-facing quads in world space.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace pl {

struct Particle {
    glm::vec3 position{0};  ///< world
    glm::vec3 velocity{0};  ///< world units per second
    float age = 0;          ///< seconds
    float lifetime = 1;     ///< seconds
};

class ParticleSystem final : public Component {
public:
    float duration = 1;           ///< seconds per cycle
    bool looping = false;         ///< repeat the cycle (and its burst) until stopped
    bool playOnAwake = true;      ///< plays from the first Update after each enable
    int burstCount = 20;          ///< particles emitted at the start of each cycle
    float lifetime = 1;           ///< seconds
    float lifetimeSpread = 0.2f;  ///< each lifetime varies by up to this fraction either way
    float startSpeed = 4;         ///< world units per second
    float speedSpread = 0.3f;     ///< each speed varies by up to this fraction either way
    float spread = 35;            ///< half-angle in degrees of the cone around local up; 180 for all directions
    float gravityModifier = 1;    ///< multiples of 9.81 m/s² downward
    glm::vec4 startColor{1};
    glm::vec4 endColor{1, 1, 1, 0};  ///< colour at the end of a particle's life, blended linearly
    float startSize = 0.2f;          ///< world units across
    float endSize = 0.1f;
    int maxParticles = 500;

    /// Restarts the cycle and emits its burst, even when already playing.
    void play();
    /// Stops emitting; live particles fly on until their lifetime ends.
    void stop();
    /// From play() until stop(), or for a non-looping system until its cycle has ended and its particles died.
    bool isPlaying() const { return playing_ || (playPending_ && playOnAwake); }
    /// Playing, or particles left.
    bool isAlive() const { return isPlaying() || !particles_.empty(); }
    /// Advances by dt seconds (Update does this with the frame's game time).
    void simulate(float dt);
    /// Deactivation clears the particles as it stops.
    void clear();

    const std::vector<Particle>& particles() const { return particles_; }
    glm::vec4 colorOf(const Particle& p) const;
    float sizeOf(const Particle& p) const;

    static const std::vector<ParticleSystem*>& enabledSystems();

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void emitBurst();
    float random01();

    std::vector<Particle> particles_;
    float cycleTime_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
    bool playPending_ = false;  // enabled, not yet updated: settings made after addComponent still apply
    uint32_t rng_ = 0x9E3779B9u;
};

}  // namespace pl
