// A rendered frame of the busiest level template (the most characters, with its props and set) against
// the first template's frame: what a full level costs to draw next to the simplest one. Both are built in
// one game scene and shown in turn; time stands still on them, and one character of each is nudged back
// and forth every frame, so its shadow is redrawn as in play. Each frame is the whole engine frame
// finished with glFinish, timed in processor seconds of the whole process (the software GL driver draws
// on many threads).
#include <epoxy/gl.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/characters/RagdollHandler.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelData.h"
#include "game/flow/LevelManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "support/HeadlessGame.h"
#include "support/Ratio.h"

namespace {

constexpr float kDt = 0.02f;
constexpr float kNudge = 0.05f;  // world units a character moves between two frames

std::string templateName(const content::LevelTemplate& t) {
    return "Levels/" + std::filesystem::path(t.file).stem().string();
}

/// The template with the most characters; the first one listed among equals.
const content::LevelTemplate& busiestLevel(const std::vector<content::LevelTemplate>& levels) {
    const content::LevelTemplate* best = &levels.front();
    for (const auto& t : levels)
        if (t.characters.size() > best->characters.size()) best = &t;
    return *best;
}

/// A built level, its root and the character nudged every frame.
struct Shown {
    pl::GameObject* root;
    pl::Transform* moved;
    glm::vec3 at;
};

}  // namespace

int main() {
    bench::GameAssets assets;
    if (!assets.read("busy_render") || assets.levels.levels.empty()) return 2;
    const std::vector<content::LevelTemplate>& levels = assets.levels.levels;
    bench::HeadlessGame game(assets, templateName(levels.front()), kDt, true);
    if (!game.built()) return 2;
    pl::Engine& engine = game.engine();

    LevelData* first = GameManager::instance->levelManager->currentSpawnLevel.get();
    pl::InstantiateResult built = pl::Templates::instantiate(templateName(busiestLevel(levels)),
                                                             first ? first->transform().parent() : nullptr);
    LevelData* busy = built ? built.object->getComponent<LevelData>() : nullptr;
    if (!first || !busy || first->ragdollHandler.empty() || busy->ragdollHandler.empty()) {
        std::fprintf(stderr, "busy_render: the two levels did not build with their characters\n");
        return 2;
    }
    busy->Reset();
    const auto shown = [](LevelData& level) {
        pl::Transform& moved = level.ragdollHandler.front()->transform();
        return Shown{&level.gameObject(), &moved, moved.position()};
    };
    const Shown both[2] = {shown(*first), shown(*busy)};
    engine.runFrames(5);
    pl::Time::setTimeScale(0);

    int frame = 0;
    const auto draw = [&](int which) {
        const Shown& s = both[which];
        if (!s.root->activeSelf()) {
            both[1 - which].root->setActive(false);
            s.root->setActive(true);
        }
        s.moved->setPosition(s.at + glm::vec3(++frame & 1 ? kNudge : 0.f, 0, 0));
        engine.runFrame();
        glFinish();
    };
    const bool ok = bench::compare(
        "busy_render", [&] { draw(1); }, [&] { draw(0); }, 1.3, 7, 0.3, bench::Clock::ProcessCpu);
    return ok ? 0 : 1;
}
