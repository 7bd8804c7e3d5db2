/*
 * Plays effects from a table: spawnParticles finds the first entry of the kind, copies its
 * template if there is no live copy, places and plays it, and schedules the switch-off unless it
 * loops. Copies start under the manager, whose object outlives scene loads, until a caller names a
 * parent. Stopping only deactivates a copy, so the next request can use it again.
 */
#include "game/feedback/ParticleManager.h"

#include "platform/core/Guard.h"
#include "platform/core/Reset.h"
#include "platform/core/Template.h"
#include "platform/render/ParticleSystem.h"

pl::Ref<ParticleManager> ParticleManager::Instance;

namespace {
const bool kParticleManagerReset = pl::Reset::add([] { ParticleManager::Instance.reset(); });

// The engine's vector equality: closer than 1e-5 counts as equal.
bool isZero(const glm::vec3& v) { return glm::dot(v, v) < 1e-10f; }
}  // namespace

void ParticleManager::Awake() {
    // A second instance destroys its own object and leaves Instance on the first.
    if (Instance && Instance.get() != this) {
        pl::destroy(&gameObject());
        return;
    }
    Instance = this;
    gameObject().dontDestroyOnLoad();
}

pl::GameObject* ParticleManager::spawnParticles(ParticleType type, glm::vec3 Pos, glm::vec3 rot, pl::Transform* parent,
                                                bool loop, bool canSpawnMultiple) {
    size_t index = 0;
    while (index < particleData.size() && particleData[index].Type != type) ++index;
    if (index == particleData.size()) return nullptr;
    ParticleClass& entry = particleData[index];

    // Forgets the old copy, so the next line makes a new one instead of moving the one in use.
    if (canSpawnMultiple) entry.particleHolder.reset();
    if (!entry.particleHolder) entry.particleHolder = pl::Templates::instantiate(entry.Particle, &transform()).object;
    PL_FAIL_NULL_V(nullptr, entry.particleHolder);
    pl::GameObject& holder = *entry.particleHolder;
    if (parent) holder.transform().setParent(parent, true);
    if (!isZero(Pos)) holder.transform().setPosition(Pos);
    if (!isZero(rot)) holder.transform().setEulerAngles(rot);
    holder.setActive(true);

    pl::ParticleSystem& system = *holder.getComponentInChildren<pl::ParticleSystem>(true);
    system.play();
    system.looping = loop;
    // The entry is looked up again by index after the wait, when its copy may be gone. A duration
    // of 1 s means off after 3 s.
    if (!system.looping)
        startRoutine(Delay(
            [this, index] {
                if (pl::GameObject* current = particleData[index].particleHolder.get()) current->setActive(false);
            },
            system.duration + kLinger));
    return &holder;
}

void ParticleManager::StopParticle(ParticleType type) {
    for (ParticleClass& entry : particleData)
        if (entry.Type == type && entry.particleHolder) entry.particleHolder->setActive(false);
}

pl::Routine ParticleManager::Delay(std::function<void()> Callback, float t) {
    co_await pl::Wait::seconds(t);
    Callback();
}
