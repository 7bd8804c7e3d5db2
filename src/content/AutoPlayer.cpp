#include "content/AutoPlayer.h"

#include <cstdio>
#include <limits>

#include "game/characters/RagdollHandler.h"
#include "game/flow/GameData.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelData.h"
#include "game/flow/LevelManager.h"
#include "game/flow/RemoteLevelOrder.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace content {
namespace {

glm::vec3 bodyCentre(const RagdollHandler& c) {
    glm::vec3 sum{0};
    for (const auto& part : c.allPartRb) sum += part->transform().position();
    return sum / static_cast<float>(c.allPartRb.size());
}

}  // namespace

AutoPlayer& startAutoplay(int levels) {
    pl::GameObject& go = pl::GameObject::create("AutoPlayer");
    go.dontDestroyOnLoad();
    return go.addComponent<AutoPlayer>(levels);
}

void AutoPlayer::Update() {
    GameManager* gm = GameManager::instance.get();
    if (finished_ || !gm) return;
    LevelData* level = gm->levelManager->currentSpawnLevel.get();
    if (level != tracked_.get()) {
        // A new level after a win carries a higher LevelNo; a restart builds the same number again.
        if (started_ && GameData::LevelNo() > levelNo_) {
            std::printf("won level %d template %d punches %d seconds %.2f\n", levelNo_ + 1, template_, punches_,
                        pl::Time::time() - startTime_);
            std::fflush(stdout);
            if (++won_ >= levels_) return finish(true);
        }
        beginLevel(*level);
    }
    if (pl::Time::time() - startTime_ > kGiveUpSeconds) return finish(false);

    if (holding_) {
        if (++heldFrames_ < kHoldFrames) {
            aim(*level, point_);
            pl::Input::simulatePointer(true, point_);
            return;
        }
        pl::Input::simulatePointer(false, point_);
        holding_ = false;
        recoverUntil_ = pl::Time::time() + kRecoverSeconds;
        return;
    }
    if (gm->isGameStarted && gm->canComplate && pl::Time::time() >= recoverUntil_ && aim(*level, point_)) {
        pl::Input::simulatePointer(true, point_);
        ++punches_;
        heldFrames_ = 0;
        holding_ = true;
    }
}

void AutoPlayer::beginLevel(LevelData& level) {
    started_ = true;
    tracked_ = &level;
    levelNo_ = GameData::LevelNo();
    template_ = RemoteLevelOrder::TextIntoNumbers[static_cast<size_t>(GameData::VisibleLevel())];
    punches_ = 0;
    startTime_ = pl::Time::time();
    recoverUntil_ = 0;
    if (holding_) pl::Input::simulatePointer(false, point_);
    holding_ = false;
}

bool AutoPlayer::aim(LevelData& level, glm::vec2& screen) const {
    const pl::Camera* camera = GameManager::instance->mainCamera.get();
    const glm::vec3 eye = camera->transform().position();
    float best = std::numeric_limits<float>::max();
    bool found = false;
    for (const auto& c : level.ragdollHandler) {
        if (!c || c->damaged) continue;
        const glm::vec3 body = bodyCentre(*c);
        const glm::vec3 p = camera->worldToScreenPoint(body);
        const bool inView = p.z > 0 && p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(pl::Screen::width()) &&
                            p.y < static_cast<float>(pl::Screen::height());
        const float d = glm::distance(eye, body);
        if (inView && d < best) {
            best = d;
            screen = {p.x, p.y};
            found = true;
        }
    }
    return found;
}

void AutoPlayer::finish(bool success) {
    finished_ = true;
    if (holding_) pl::Input::simulatePointer(false, point_);
    holding_ = false;
    if (!success)
        std::printf("autoplay: level %d not won after %.0f seconds\n", levelNo_ + 1, static_cast<double>(kGiveUpSeconds));
    std::printf("autoplay: %d levels won\n", won_);
    std::fflush(stdout);
    pl::Engine::current().requestQuit();
}

}  // namespace content
