/*
 * Plays the game by itself through simulated pointer input until enough levels are won or one
 * takes too long. Each Update() first looks for a new level, which is how it notices a win, then
 * checks the time limit, and then moves one punch along: aim and press, hold, release, pause. Both
 * outcomes go through finish(), which asks the engine to quit.
 */
#include "content/AutoPlayer.h"

#include <cstdio>

#include "content/AutoAim.h"
#include "game/flow/GameData.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelData.h"
#include "game/flow/LevelManager.h"
#include "game/flow/RemoteLevelOrder.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace content {

AutoPlayer& startAutoplay(int levels, std::FILE* report) {
    pl::GameObject& go = pl::GameObject::create("AutoPlayer");
    go.dontDestroyOnLoad();
    return go.addComponent<AutoPlayer>(levels, report);
}

void AutoPlayer::Update() {
    GameManager* gm = GameManager::instance.get();
    if (finished_ || !gm) return;
    LevelData* level = gm->levelManager->currentSpawnLevel.get();
    // Compares level objects, not numbers, so a restart is noticed too: it resets the clock and
    // the punch count but adds no win. When LevelNo goes from 4 to 5, the line printed says level
    // 5, as levels are reported counting from one.
    if (level != tracked_.get()) {
        // A new level after a win carries a higher LevelNo; a restart builds the same number again.
        if (started_ && GameData::LevelNo() > levelNo_) {
            if (report_) {
                std::fprintf(report_, "won level %d template %d punches %d seconds %.2f\n", levelNo_ + 1, template_,
                             punches_, pl::Time::time() - startTime_);
                std::fflush(report_);
            }
            if (++won_ >= levels_) return finish(true);
        }
        beginLevel(*level);
    }
    if (pl::Time::time() - startTime_ > kGiveUpSeconds) return finish(false);

    if (holding_) {
        // Aims again on each held frame, so the pointer can follow a moving target. If kHoldFrames
        // were 3, two frames after the press would hold and the third would release.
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
    // aim() stands last, so a target is sought only when a punch is allowed; without one the bot
    // tries again next frame.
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
    // A punch still held when the level changes is let go, or the pointer would stay down into the
    // new level.
    if (holding_) pl::Input::simulatePointer(false, point_);
    holding_ = false;
}

bool AutoPlayer::aim(LevelData& level, glm::vec2& screen) const {
    return chooseAutoAim(level, *GameManager::instance->mainCamera, screen);
}

void AutoPlayer::finish(bool success) {
    finished_ = true;
    if (holding_) pl::Input::simulatePointer(false, point_);
    holding_ = false;
    if (report_) {
        if (!success)
            std::fprintf(report_, "autoplay: level %d not won after %.0f seconds\n", levelNo_ + 1,
                         static_cast<double>(kGiveUpSeconds));
        std::fprintf(report_, "autoplay: %d levels won\n", won_);
        std::fflush(report_);
    }
    pl::Engine::current().requestQuit();
}

}  // namespace content
