// One whole game frame against the bare physics step of the same bodies.
//  blast_frame  the busiest level template with a bomb (most characters), right after its blast with
//               every character a ragdoll: engine.runFrame() (input, fixed step, updates, routines,
//               tweens, animation, late update) against PhysicsWorld's fixed step alone. Both restore
//               the bodies to the moment after the blast every 100 frames, so the measure stays in the
//               blast rather than in bodies at rest.
#include <cstdio>
#include <string>
#include <vector>

#include "content/data/LevelKit.h"
#include "game/characters/RagdollHandler.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelData.h"
#include "game/flow/LevelManager.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "support/HeadlessGame.h"
#include "support/Ratio.h"
#include "tools/AutoAim.h"

namespace {

constexpr float kDt = 0.02f;
constexpr int kRestore = 100;

struct BodyState {
    pl::Rigidbody* body;
    glm::vec3 position;
    glm::quat rotation;
    glm::vec3 velocity, spin;
    bool kinematic;
};

/// The template with a bomb or barrel and the most characters.
std::string busiestBombLevel(const std::vector<content::LevelTemplate>& levels) {
    std::string best;
    size_t most = 0;
    for (const auto& t : levels)
        if (t.kit && !t.kit->barrels.empty() && t.characters.size() > most) {
            most = t.characters.size();
            best = "Levels/" + std::filesystem::path(t.file).stem().string();
        }
    return best;
}

}  // namespace

int main() {
    pl::Application::setHeadless(true);
    bench::GameAssets assets;
    if (!assets.read("blast_frame")) return 2;
    const std::string level = busiestBombLevel(assets.levels.levels);
    if (level.empty()) {
        std::fprintf(stderr, "blast_frame: no level template has a bomb\n");
        return 2;
    }
    bench::HeadlessGame game(assets, level, kDt);
    if (!game.built()) return 2;
    pl::Engine& engine = game.engine();

    GameManager& gm = *GameManager::instance;
    LevelData& data = *gm.levelManager->currentSpawnLevel;
    std::vector<pl::Ref<RagdollHandler>> characters = data.ragdollHandler;
    glm::vec2 bomb;
    if (!content::chooseAutoAim(data, *gm.mainCamera, bomb)) return 2;
    for (int i = 0; i < 4; ++i) {
        pl::Input::simulatePointer(true, bomb);
        engine.runFrame();
    }
    gm.canComplate = false;  // the level stays: no win sequence, no rebuild
    pl::Input::simulatePointer(false, bomb);
    for (int i = 0; i < 4; ++i) engine.runFrame();
    for (const auto& c : characters)
        if (!c || !c->damaged) {
            std::fprintf(stderr, "blast_frame: the blast did not knock everyone down\n");
            return 2;
        }

    std::vector<pl::Rigidbody*> bodies;
    data.gameObject().getComponentsInChildren(bodies);
    std::vector<BodyState> blast;
    for (pl::Rigidbody* b : bodies)
        blast.push_back({b, b->transform().position(), b->transform().rotation(), b->velocity(), b->angularVelocity(),
                         b->isKinematic()});
    auto restore = [&blast] {
        for (const BodyState& s : blast) {
            s.body->transform().setPosition(s.position);
            s.body->transform().setRotation(s.rotation);
            if (s.kinematic) continue;
            s.body->setVelocity(s.velocity);
            s.body->setAngularVelocity(s.spin);
        }
    };

    int frames = 0, steps = 0;
    pl::PhysicsWorld& world = pl::PhysicsWorld::instance();
    const bool ok = bench::compare(
        "blast_frame",
        [&] {
            if (++frames % kRestore == 0) restore();
            engine.runFrame();
        },
        [&] {
            if (++steps % kRestore == 0) restore();
            world.onFixedStep(kDt);
        },
        1.3);
    engine.unloadAll();
    return ok ? 0 : 1;
}
