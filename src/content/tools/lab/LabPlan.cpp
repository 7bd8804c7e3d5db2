/*
 * Draws a lab's players from its seed and turns each one into a script the game can run.
 * planPlayer takes every draw from one LabRandom stream, so the order of the draws is part of the
 * result: adding, removing or moving one changes what is drawn after it. playerScenario draws
 * nothing and only translates a finished plan, so one plan can be replayed against different
 * remote files.
 */
#include "content/tools/lab/LabPlan.h"

#include <algorithm>

#include "content/tools/lab/LabRandom.h"

namespace content {
namespace {

constexpr int kMostDrawn = 1000;  // a geometric draw stops there, as the file's ranges do

// A fixed count takes nothing from the stream, a uniform one takes one number, and any other model
// name is drawn as geometric, one number per trial. A mean of 1 gives p = 1 and so returns 1 at
// once; a mean of 4 succeeds on each trial with p = 0.25.
int draw(const LabCount& c, LabRandom& random) {
    if (c.model == "fixed") return c.value;
    if (c.model == "uniform") return random.between(c.min, c.max);
    // Trials until the first success with p = 1 / mean: a count from 1 with that mean, no libm involved.
    int n = 1;
    while (n < kMostDrawn && !random.chance(1.0 / c.mean)) ++n;
    return n;
}

size_t drawPhone(const Lab& lab, LabRandom& random) {
    double total = 0;
    for (const LabPhone& p : lab.population) total += p.weight;
    const double pick = random.unit() * total;
    double below = 0;
    for (size_t i = 0; i < lab.population.size(); ++i) {
        below += lab.population[i].weight;
        if (pick < below) return i;
    }
    // Rounding at the very top: the last phone with a weight.
    for (size_t i = lab.population.size(); i-- > 0;)
        if (lab.population[i].weight > 0) return i;
    // Reached only when no phone has a positive weight.
    return 0;
}

}  // namespace

LabPlayerPlan planPlayer(const Lab& lab, int player) {
    LabRandom random(static_cast<std::uint64_t>(lab.entries.seed), static_cast<std::uint64_t>(player));
    const LabSessionModel& model = lab.entries.sessions;
    LabPlayerPlan plan;
    plan.player = player;
    plan.phone = drawPhone(lab, random);
    // The remainder lies in 0 to 2147483646, so it fits an int.
    plan.seed = static_cast<int>(random.next() % 2147483647u);
    const int launches = draw(model.launches, random);
    for (int s = 0; s < launches; ++s) {
        LabSessionPlan& session = plan.sessions.emplace_back();
        session.levels = draw(model.levels, random);
        // One draw per level keeps restarts exactly as long as the level count.
        for (int l = 0; l < session.levels; ++l) session.restarts.push_back(random.chance(model.restartChance));
        const int periods = draw(model.awayPeriods, random);
        for (int p = 0; p < periods; ++p) {
            LabAwayPeriod away;
            away.at = random.between(model.awayAfter[0], model.awayAfter[1]);
            away.seconds = random.between(model.awaySeconds[0], model.awaySeconds[1]);
            session.away.push_back(away);
        }
        // The periods are drawn in any order but become script steps in time order; equal times
        // keep their drawn order.
        std::stable_sort(session.away.begin(), session.away.end(),
                         [](const LabAwayPeriod& a, const LabAwayPeriod& b) { return a.at < b.at; });
    }
    return plan;
}

Scenario playerScenario(const Lab& lab, const LabPlayerPlan& plan, const std::filesystem::path& remoteFile) {
    const LabPhone& phone = lab.population[plan.phone];
    Scenario s;
    s.device = phone.device;
    s.device.remoteSource = remoteFile.string();  // absolute: read as it stands, not under the assets
    s.stored = phone.stored;
    s.seed = plan.seed;
    s.timeLimit = lab.entries.timeLimit;
    for (size_t i = 0; i < plan.sessions.size(); ++i) {
        const LabSessionPlan& session = plan.sessions[i];
        ScenarioLaunch& launch = s.launches.emplace_back();
        ScriptStep play;
        play.what = ScriptDo::Play;
        play.levels = session.levels;
        play.restarts = session.restarts;
        play.name = "session " + std::to_string(i + 1) + " levels " + std::to_string(session.levels);
        launch.steps.push_back(play);
        for (const LabAwayPeriod& away : session.away) {
            ScriptStep focus;
            focus.what = ScriptDo::Focus;
            focus.at = away.at;
            focus.awaySeconds = away.seconds;
            focus.name = "session " + std::to_string(i + 1) + " away";
            launch.steps.push_back(focus);
        }
    }
    return s;
}

}  // namespace content
