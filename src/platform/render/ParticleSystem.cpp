/*
 * Simulates burst particles on the CPU. Enabling only marks a pending start; the first Update
 * turns it into play(), and later ones call simulate(), which ages, moves and removes particles
 * and then times the next burst. playing_ outlasts emitting_ until the last particle dies, whereas
 * stop() clears both and leaves live particles to finish.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/EnabledList.h"

namespace pl {
namespace {
constexpr float kGravity = 9.81f;
}

// Clearing the pending flag keeps a manual play() before the first Update from being followed by a
// second burst. Particles already alive stay.
void ParticleSystem::play() {
    playPending_ = false;
    playing_ = true;
    emitting_ = true;
    cycleTime_ = 0;
    emitBurst();
}

void ParticleSystem::stop() {
    playPending_ = false;
    playing_ = false;
    emitting_ = false;
}

void ParticleSystem::clear() { particles_.clear(); }

float ParticleSystem::random01() {
    // xorshift32: each system has its own sequence, so effects never disturb the game's random numbers.
    rng_ ^= rng_ << 13;
    // The state must not be zero, since these steps would then yield zero forever.
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the largest result is 16777215/16777216, below 1.
    return static_cast<float>(rng_ >> 8) * (1.f / 16777216.f);
}

void ParticleSystem::emitBurst() {
    if (particles_.capacity() < static_cast<size_t>(std::max(maxParticles, 0)))
        particles_.reserve(static_cast<size_t>(std::max(maxParticles, 0)));
    const glm::vec3 origin = transform().position();
    const glm::quat rotation = transform().rotation();
    const float cosMax = std::cos(glm::radians(std::clamp(spread, 0.f, 180.f)));
    for (int i = 0; i < burstCount && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        // Choosing the cosine evenly, not the angle, spreads directions evenly over the cone
        // around local +Y. A spread of 90 gives cosines from 1 down to 0, a hemisphere.
        const float cosTheta = 1.f - random01() * (1.f - cosMax);
        const float sinTheta = std::sqrt(std::max(0.f, 1.f - cosTheta * cosTheta));
        const float phi = glm::two_pi<float>() * random01();
        const glm::vec3 dir(sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi));
        // With startSpeed 4 and speedSpread 0.25, speeds run from 3 to 5.
        const float speed = startSpeed * (1.f + speedSpread * (2.f * random01() - 1.f));
        Particle p;
        p.position = origin;
        p.velocity = rotation * dir * speed;
        // The minimum keeps the age / lifetime divisions in colorOf and sizeOf away from zero.
        p.lifetime = std::max(1e-3f, lifetime * (1.f + lifetimeSpread * (2.f * random01() - 1.f)));
        particles_.push_back(p);
    }
}

void ParticleSystem::simulate(float dt) {
    if (dt <= 0) return;
    const glm::vec3 gravity(0, -kGravity * gravityModifier, 0);
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap, so removal is cheap but order is not kept. i stays
            // put because the moved particle has not been stepped yet.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    if (emitting_) {
        cycleTime_ += dt;
        if (cycleTime_ >= duration) {
            if (looping) {
                // Keeps the overshoot: with duration 2, a time of 2.1 restarts at 0.1. A step
                // spanning several cycles still emits one burst.
                cycleTime_ = duration > 0 ? std::fmod(cycleTime_, duration) : 0.f;
                emitBurst();
            } else {
                emitting_ = false;
            }
        }
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

glm::vec4 ParticleSystem::colorOf(const Particle& p) const {
    return glm::mix(startColor, endColor, std::clamp(p.age / p.lifetime, 0.f, 1.f));
}

float ParticleSystem::sizeOf(const Particle& p) const {
    return glm::mix(startSize, endSize, std::clamp(p.age / p.lifetime, 0.f, 1.f));
}

const std::vector<ParticleSystem*>& ParticleSystem::enabledSystems() { return EnabledList<ParticleSystem>::items(); }

void ParticleSystem::Update() {
    if (playPending_) {
        playPending_ = false;
        if (playOnAwake) {
            play();
            // Skips simulate() so the new burst is first shown at age 0.
            return;
        }
    }
    simulate(Time::deltaTime());
}

void ParticleSystem::OnEnable() {
    EnabledList<ParticleSystem>::add(this);
    // Waiting for Update lets code that adds the component set its fields before the first burst.
    playPending_ = true;
}

void ParticleSystem::OnDisable() {
    EnabledList<ParticleSystem>::remove(this);
    stop();
    clear();
}

}  // namespace pl
