/*
 * Plays levels by itself through simulated pointer input, one small step per frame. Update first
 * compares the current level object with the tracked one, which decides whether a level has begun,
 * was won, was restarted or was lost track of. It then checks the time limits, carries on a press
 * in progress, and only then considers a restart or a new punch. beginLevel resets what is
 * measured per level, and finish ends the run once, after which Update does nothing.
 */
#include "content/tools/AutoPlayer.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "content/tools/AutoAim.h"
#include "content/tools/ButtonPress.h"
#include "game/flow/GameData.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelData.h"
#include "game/flow/LevelManager.h"
#include "game/flow/RemoteLevelOrder.h"
#include "monetization/services/AnalyticsManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/services/AnalyticsLog.h"

namespace content {

AutoPlayer& startAutoplay(int levels, std::FILE* report, bool quitWhenDone) {
    pl::GameObject& go = pl::GameObject::create("AutoPlayer");
    go.dontDestroyOnLoad();
    return go.addComponent<AutoPlayer>(levels, report, quitWhenDone);
}

void AutoPlayer::Update() {
    GameManager* gm = GameManager::instance.get();
    if (finished_ || !gm) return;
    LevelData* level = gm->levelManager->currentSpawnLevel.get();
    // Compares level objects, not numbers, so a reload of the same level is noticed too.
    if (level != tracked_.get()) {
        if (started_ && restartPressed_) {
            // The same level again: it is still to be won.
            restartPressed_ = false;
            // Keeps restartIfDue from pressing again on this level, since won_, its index, has not
            // moved.
            restartedThisLevel_ = true;
            beginLevel(*level);
        } else if (started_) {
            if (std::string how = howLeft(); !how.empty()) return finish(std::move(how));
            if (report_) {
                std::fprintf(report_, "won level %d template %d punches %d seconds %.2f\n", levelNo_ + 1, template_,
                             punches_, pl::Time::time() - startTime_);
                std::fflush(report_);
            }
            // Finishing before beginLevel leaves punches_ and levelNo_ at the last level won. With
            // levels_ 3, the third win ends the run here.
            if (++won_ >= levels_) return finish({});
            restartedThisLevel_ = false;
            beginLevel(*level);
        } else {
            beginLevel(*level);
        }
    }
    // Until a first level begins both start times are 0, so a level that never comes is given up
    // as well.
    if (pl::Time::time() - startTime_ > kGiveUpSeconds)
        return finish("not won after " + std::to_string(static_cast<int>(kGiveUpSeconds)) + " seconds");
    if (pl::Time::realtimeSinceStartup() - startRealtime_ > kGiveUpRealSeconds)
        return finish("not won after " + std::to_string(static_cast<int>(kGiveUpRealSeconds)) +
                      " seconds of real time, the game standing still");

    if (holding_) {
        // The press itself set heldFrames_ to 0, so with kHoldFrames 4 the next three updates keep
        // the pointer down and the fourth releases it.
        if (++heldFrames_ < kHoldFrames) {
            // The result is ignored: once begun, a press is held for its full count of frames even
            // with no target in view.
            aim(*level, point_);
            pl::Input::simulatePointer(true, point_);
            return;
        }
        pl::Input::simulatePointer(false, point_);
        holding_ = false;
        recoverUntil_ = pl::Time::time() + kRecoverSeconds;
        return;
    }
    if (restartIfDue(*gm)) return;
    // aim stands last so that a target is chosen, and point_ written, only when a punch may start.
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
    startRealtime_ = pl::Time::realtimeSinceStartup();
    // howLeft reads only records from this count on, so a "Complete" from an earlier try cannot
    // count for this one.
    recordsBefore_ = pl::AnalyticsLog::appendedCount();
    recoverUntil_ = 0;
    // A press begun on the old level must not stay down on the new one.
    if (holding_) pl::Input::simulatePointer(false, point_);
    holding_ = false;
}

bool AutoPlayer::restartIfDue(const GameManager& gm) {
    // The levels won so far are the index of the current one: with one win, restarts_[1] decides.
    // Levels past the end of the list are not restarted.
    const auto index = static_cast<size_t>(won_);
    if (restartedThisLevel_ || restartPressed_ || index >= restarts_.size() || !restarts_[index]) return false;
    if (!gm.isGameStarted || pl::Time::time() - startTime_ < kRestartAfterSeconds) return false;
    // Stays false when the press fails, so the next update that gets here tries again.
    restartPressed_ = pressButton("RestartButton");
    return restartPressed_;
}

bool AutoPlayer::aim(LevelData& level, glm::vec2& screen) const {
    return chooseAutoAim(level, *GameManager::instance->mainCamera, screen);
}

std::string AutoPlayer::howLeft() const {
    // Rebuilds the params text for this level, such as for LVL_4 when levelNo_ is 4, and compares
    // it as a whole string, so both must be formatted alike.
    const std::string complete = AnalyticsManager::GetJsonFromParams({"LVL_" + std::to_string(levelNo_), "Complete"});
    for (const pl::Json::Value& record : pl::AnalyticsLog::recordsSince(recordsBefore_))
        if (record.value("name", "") == NameOf(AnalyticsType::GameData) && record.value("params", "") == complete)
            return {};
    const int now = GameData::LevelNo();
    if (now > levelNo_) return "left for the next level without the win sequence";
    if (now < levelNo_) return "left for the previous level";
    return "restarted without the win sequence";
}

void AutoPlayer::finish(std::string failure) {
    finished_ = true;
    failure_ = std::move(failure);
    // Releases the pointer so that it does not stay down after the bot stops updating.
    if (holding_) pl::Input::simulatePointer(false, point_);
    holding_ = false;
    if (report_) {
        if (!failure_.empty()) std::fprintf(report_, "autoplay: level %d %s\n", levelNo_ + 1, failure_.c_str());
        std::fprintf(report_, "autoplay: %d %s won\n", won_, won_ == 1 ? "level" : "levels");
        std::fflush(report_);
    }
    if (quitWhenDone_) pl::Engine::current().requestQuit();
}

}  // namespace content
