#pragma once
// Plays one launch of a scenario: before each frame it does the steps that fell due. The player's steps
// (accept, play, punch, press) wait while a screen covers the app or it is away; the device's (offline,
// online, focus) do not. Device steps and later launches are lines of the services log
// (service "device": offline, online, leave, return; service "app": launch), so expectations can refer to them.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Object.h"
#include "tools/Scenario.h"

namespace pl {
class Engine;
}

namespace content {

class AutoPlayer;

class ScriptPlayer {
public:
    /// launchNumber counts from 1; timeLimit: seconds of the launch's clock. endWhenIdle: the launch is
    /// over once nothing is left to do (else only the script's "launch", the time limit or the caller ends it).
    ScriptPlayer(const ScenarioLaunch& launch, int launchNumber, double timeLimit, bool endWhenIdle);

    /// Once the engine of the launch exists, before its first frame.
    void begin();
    /// Before each frame; playerCanAct: no screen covers the app and the end of the last one was handled.
    void beforeFrame(pl::Engine& engine, bool playerCanAct);
    /// After the launch's last frame, while its objects still exist.
    void end();
    /// Closed by the script, nothing left to do, or out of time.
    bool finished() const { return finished_; }
    /// One line per step that could not be done, bot that did not win its levels, or time limit reached.
    const std::vector<std::string>& failures() const { return failures_; }

private:
    bool due(const ScriptStep& step) const;
    bool closes() const;
    /// Does the step now, or false when it must wait.
    bool start(pl::Engine& engine, const ScriptStep& step, bool playerCanAct);
    void punch(const ScriptStep& step);
    void followPunch();
    void followBot();
    bool idle() const;
    /// For the time limit's message: what was still going on or due.
    std::string pending() const;

    const ScenarioLaunch& launch_;
    int launchNumber_;
    double timeLimit_;
    bool endWhenIdle_;
    size_t next_ = 0;
    bool finished_ = false;
    bool timedOut_ = false;
    std::vector<std::string> failures_;
    pl::Ref<AutoPlayer> bot_;
    const ScriptStep* botStep_ = nullptr;
    double backAt_ = -1;    // while away: when the app comes back
    int punchFrames_ = -1;  // while punching: frames the finger has been down
    glm::vec2 punchPoint_{0};
};

}  // namespace content
