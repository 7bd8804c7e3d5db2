/*
 * Works through one launch's steps strictly in order, a frame at a time. Each beforeFrame first
 * checks the time limit and the script's own close, then moves on what is under way (time away, a
 * held punch, a running bot), and only then starts the steps that are due. Steps that take several
 * frames leave their state in backAt_, punchFrames_ and bot_, which start, idle and pending
 * consult. What could not be done is gathered as failure lines, the last of them in end.
 */
#include "tools/ScriptPlayer.h"

#include <cstdio>

#include "content/scene/LaunchScene.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelData.h"
#include "game/flow/LevelManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/desktop/AnalyticsLog.h"
#include "platform/desktop/DeviceProfile.h"
#include "platform/input/Input.h"
#include "tools/AutoAccept.h"
#include "tools/AutoAim.h"
#include "tools/AutoPlayer.h"
#include "tools/ButtonPress.h"

namespace content {
namespace {

// Sixty steps of 1/60 s may add up to slightly less than 1; the slack lets a step at 1.0 still run
// on that frame, not one later.
constexpr double kStepClockSlack = 1e-4;  // the fixed-step clock adds up float steps

std::string secondsText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", seconds);
    return text;
}

double now() { return pl::Time::realtimeExact(); }

void logDevice(const char* name) { pl::AnalyticsLog::append(pl::AnalyticsLog::record("device", "event", name)); }

bool isPlayerStep(ScriptDo what) {
    return what == ScriptDo::Accept || what == ScriptDo::Play || what == ScriptDo::Punch || what == ScriptDo::Press;
}

}  // namespace

// The launch is held by reference and botStep_ points into its steps, so it must outlive the
// player and its steps must not change.
ScriptPlayer::ScriptPlayer(const ScenarioLaunch& launch, int launchNumber, double timeLimit, bool endWhenIdle)
    : launch_(launch), launchNumber_(launchNumber), timeLimit_(timeLimit), endWhenIdle_(endWhenIdle) {}

void ScriptPlayer::begin() {
    if (launchNumber_ < 2) return;
    pl::Json::Value line = pl::AnalyticsLog::record("app", "event", "launch");
    line["launch"] = launchNumber_;
    pl::AnalyticsLog::append(line);
}

bool ScriptPlayer::due(const ScriptStep& step) const {
    // A positive frame number takes precedence over the step's time.
    return step.frame > 0 ? pl::Time::frameCount() >= step.frame : now() + kStepClockSlack >= step.at;
}

bool ScriptPlayer::closes() const {
    // closeFrame decides alone when it is set; a negative closeAt means the script sets no closing
    // time.
    if (launch_.closeFrame > 0) return pl::Time::frameCount() >= launch_.closeFrame;
    return launch_.closeAt >= 0 && now() + kStepClockSlack >= launch_.closeAt;
}

void ScriptPlayer::beforeFrame(pl::Engine& engine, bool playerCanAct) {
    if (finished_) return;
    // Checked before the script's close, so a launch that reaches both on one frame counts as
    // timed out.
    if (now() + kStepClockSlack >= timeLimit_) {
        failures_.push_back("timeLimit: launch " + std::to_string(launchNumber_) + " stopped after " +
                            secondsText(timeLimit_) + " s with " + pending());
        // timedOut_ keeps end from reporting the same unfinished bot or step a second time.
        finished_ = timedOut_ = true;
        return;
    }
    if (closes()) {
        finished_ = true;
        return;
    }
    // The app returns before the steps are looked at, so a press or another focus step due now
    // need not wait a further frame.
    if (backAt_ >= 0 && now() + kStepClockSlack >= backAt_) {
        backAt_ = -1;
        logDevice("return");
        engine.setInBackground(false);
    }
    followPunch();
    followBot();
    // Several steps can start on one frame, but one that must wait holds back all behind it,
    // device steps included. Of two punches due together, the second waits until the finger is up.
    while (next_ < launch_.steps.size() && due(launch_.steps[next_]) &&
           start(engine, launch_.steps[next_], playerCanAct))
        ++next_;
    finished_ = endWhenIdle_ && launch_.closeAt < 0 && launch_.closeFrame == 0 && idle();
}

void ScriptPlayer::end() {
    // A bot that finished during the last frame is settled here first, so it is not reported as
    // still playing.
    followBot();
    if (bot_ && !timedOut_)
        failures_.push_back(botStep_->name + ": the launch ended with the bot at " + std::to_string(bot_->won()) +
                            " of " + std::to_string(botStep_->levels) + " levels");
    bot_ = nullptr;
    // Only the first step left is named; those after it were waiting behind it.
    if (next_ < launch_.steps.size() && !timedOut_)
        failures_.push_back(launch_.steps[next_].name + ": not done before the launch ended");
    // A launch that ends in the middle of a punch still lifts the finger.
    if (punchFrames_ >= 0) pl::Input::simulatePointer(false, punchPoint_);
    punchFrames_ = -1;
}

bool ScriptPlayer::start(pl::Engine& engine, const ScriptStep& step, bool playerCanAct) {
    if (isPlayerStep(step.what) && (!playerCanAct || engine.inBackground() || punchFrames_ >= 0)) return false;
    switch (step.what) {
        case ScriptDo::Accept: startAutoAccept(); break;
        case ScriptDo::Play:
            if (bot_) return false;  // one bot at a time: this one plays after the last
            bot_ = &startAutoplay(step.levels, stdout, false);
            bot_->setRestarts(step.restarts);
            botStep_ = &step;
            // The bot accepts the privacy policy as a player would, as --autoplay does.
            if (pl::SceneManager::activeScene().buildIndex() == kLaunchSceneIndex) startAutoAccept();
            break;
        case ScriptDo::Punch: punch(step); break;
        case ScriptDo::Press:
            // A press that finds no button is recorded but counts as done, so the script goes on.
            if (!pressButton(step.button))
                failures_.push_back(step.name + ": no button of that name takes presses at t " + secondsText(now()) +
                                    " s (frame " + std::to_string(pl::Time::frameCount()) + ")");
            break;
        case ScriptDo::Focus:
            if (backAt_ >= 0) return false;  // still away from the last one
            backAt_ = now() + step.awaySeconds;
            logDevice("leave");
            engine.setInBackground(true);
            break;
        case ScriptDo::Offline:
        case ScriptDo::Online: {
            const bool online = step.what == ScriptDo::Online;
            pl::DeviceProfile::setOnlineFrom(now(), online);
            logDevice(online ? "online" : "offline");
            break;
        }
    }
    return true;
}

void ScriptPlayer::punch(const ScriptStep& step) {
    GameManager* gm = GameManager::instance.get();
    LevelData* level = gm ? gm->levelManager->currentSpawnLevel.get() : nullptr;
    // Without a level, a camera or a target, punchFrames_ stays at -1, so the steps that follow
    // are not held up.
    if (!level || !gm->mainCamera || !chooseAutoAim(*level, *gm->mainCamera, punchPoint_)) {
        failures_.push_back(step.name + ": nothing to punch at t " + secondsText(now()) + " s");
        return;
    }
    punchFrames_ = 0;
    pl::Input::simulatePointer(true, punchPoint_);
}

void ScriptPlayer::followPunch() {
    if (punchFrames_ < 0) return;
    // The count starts at 0 on the press and rises by one per frame, so the release comes
    // kHoldFrames frames after the press.
    const bool release = ++punchFrames_ >= AutoPlayer::kHoldFrames;
    pl::Input::simulatePointer(!release, punchPoint_);
    if (release) punchFrames_ = -1;
}

void ScriptPlayer::followBot() {
    if (!bot_ || !bot_->finished()) return;
    // With 2 of 3 levels won the shortfall becomes a failure; either way bot_ is cleared, which
    // lets a waiting play step start.
    if (bot_->won() < botStep_->levels)
        failures_.push_back(botStep_->name + ": the bot won " + std::to_string(bot_->won()) + " of " +
                            std::to_string(botStep_->levels) + " levels: " + bot_->failure());
    bot_ = nullptr;
}

bool ScriptPlayer::idle() const { return next_ == launch_.steps.size() && !bot_ && backAt_ < 0 && punchFrames_ < 0; }

std::string ScriptPlayer::pending() const {
    // A running bot is named before time away or a waiting step, so the message gives one cause
    // even when several hold.
    if (bot_) return botStep_->name + " at " + std::to_string(bot_->won()) + " of its levels";
    if (backAt_ >= 0) return "the app away until t " + secondsText(backAt_) + " s";
    if (next_ < launch_.steps.size()) return launch_.steps[next_].name + " still to do";
    return "nothing left to do";
}

}  // namespace content
