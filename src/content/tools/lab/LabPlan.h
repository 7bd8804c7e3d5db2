#pragma once
// Who plays in a lab: each player's phone, game seed and sessions, drawn from the lab's seed and the
// player's number alone, so a player is the same under every configuration and in every shard.
#include <filesystem>
#include <vector>

#include "content/tools/Scenario.h"
#include "content/tools/lab/LabFile.h"

namespace content {

struct LabAwayPeriod {
    double at = 0;       // seconds into the session
    double seconds = 0;  // how long the app is left
};

struct LabSessionPlan {
    int levels = 1;
    std::vector<bool> restarts;  // per level won in the session: Restart pressed once on it first
    std::vector<LabAwayPeriod> away;
};

struct LabPlayerPlan {
    int player = 0;
    size_t phone = 0;  // index into the lab's population
    int seed = 1;      // the game's random seed in every session
    std::vector<LabSessionPlan> sessions;
};

/// The draws of player number `player` (from 0).
LabPlayerPlan planPlayer(const Lab& lab, int player);

/// The player's sessions under one configuration as a scenario: one launch per session on one data folder,
/// the bot winning the session's levels, remote configuration answering from `remoteFile`.
Scenario playerScenario(const Lab& lab, const LabPlayerPlan& plan, const std::filesystem::path& remoteFile);

}  // namespace content
