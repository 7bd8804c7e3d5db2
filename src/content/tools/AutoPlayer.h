#pragma once
// The --autoplay bot: presses where chooseAutoAim says (a bomb, else the nearest living character's body,
// or the prop in its way), holds a few frames and releases, until it has won the levels asked for. Prints one line per
// win,
//   won level <LevelNo+1> template <index> punches <n> seconds <game seconds on that level>
// then "autoplay: <N> levels won" ("1 level won") and asks the engine to quit. A win is a level left through the win
// sequence (its "Complete" reported). A level not won within kGiveUpSeconds of game time (or
// kGiveUpRealSeconds of real time, for a game stopped behind a popup), or left any other way (a press that
// landed on a button), ends the run with "autoplay: level <LevelNo+1> <failure()>".
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"

class GameManager;
class LevelData;

namespace content {

class AutoPlayer final : public pl::Component {
public:
    static constexpr int kHoldFrames = 4;
    static constexpr float kRecoverSeconds = 0.6f;  ///< the arm is back at rest after a punch
    static constexpr float kGiveUpSeconds = 90;
    /// Real seconds on one level after which it gives up even while game time stands still (a popup).
    static constexpr float kGiveUpRealSeconds = 240;

    /// report: where the win lines go (null: nowhere); quitWhenDone: it asks the engine to quit when finished.
    AutoPlayer(int levels, std::FILE* report, bool quitWhenDone = true)
        : levels_(levels), report_(report), quitWhenDone_(quitWhenDone) {}

    /// Levels (in the order played, from 0) on which it presses Restart once, kRestartAfterSeconds into
    /// the level, before winning it: a restart it pressed is not a level left.
    void setRestarts(std::vector<bool> restarts) { restarts_ = std::move(restarts); }
    static constexpr float kRestartAfterSeconds = 1.5f;

    int won() const { return won_; }
    /// Punches thrown on the level being played, or on the last one won when finished.
    int punches() const { return punches_; }
    /// All levels won, or given up.
    bool finished() const { return finished_; }
    /// Why the run ended without all its wins, e.g. "not won after 90 seconds"; empty otherwise.
    const std::string& failure() const { return failure_; }

    void Update() override;

private:
    void beginLevel(LevelData& level);
    /// Empty when the level just left was won, else how it was left.
    std::string howLeft() const;
    void finish(std::string failure);
    /// The screen point to press; false when nothing worth a punch is in view.
    bool aim(LevelData& level, glm::vec2& screen) const;
    /// Presses Restart when this level is one to restart and its time has come; true when it did.
    bool restartIfDue(const GameManager& gm);

    int levels_;
    std::FILE* report_;
    bool quitWhenDone_;
    int won_ = 0;
    bool finished_ = false;
    bool started_ = false;
    pl::Ref<LevelData> tracked_;
    int levelNo_ = 0;
    int template_ = 0;
    int punches_ = 0;
    float startTime_ = 0;
    float startRealtime_ = 0;
    /// Analytics records before this level began.
    std::uint64_t recordsBefore_ = 0;  // records appended before this level began
    std::string failure_;
    bool holding_ = false;
    int heldFrames_ = 0;
    float recoverUntil_ = 0;
    glm::vec2 point_{0};
    std::vector<bool> restarts_;
    bool restartPressed_ = false;  // the level being left was restarted by this bot
    bool restartedThisLevel_ = false;
};

/// A bot on an object that survives scene loads, to win `levels` levels of the game scene.
AutoPlayer& startAutoplay(int levels, std::FILE* report = stdout, bool quitWhenDone = true);

}  // namespace content
