/*
 * Checks how a lab becomes simulated play: planPlayer turns the lab and a player number into a
 * plan of sessions, and playerScenario turns that plan into launches and steps. The tests build on
 * one small lab whose expected averages can be worked out by hand. They look in turn at repeatable
 * draws, at the averages over many players and at the step from plan to scenario.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/tools/lab/LabFile.h"
#include "content/tools/lab/LabPlan.h"
#include "platform/core/Application.h"

namespace {

content::Lab twoPhones() {
    content::Lab lab;
    lab.entries.seed = 11;
    lab.entries.sessions.launches = {"geometric", -1, -1, -1, 3};
    lab.entries.sessions.levels = {"uniform", -1, 2, 6, -1};
    lab.entries.sessions.restartChance = 0.25;
    lab.entries.sessions.awayPeriods = {"fixed", 1, -1, -1, -1};
    // Weights 3, 1 and 0 give shares of 3/4, 1/4 and nothing, which is where the 0.75 expected for
    // the first phone comes from.
    lab.population = {{"often", 3, {}, {}}, {"rare", 1, {}, {}}, {"never", 0, {}, {}}};
    return lab;
}

TEST(LabPlanTest, APlayerIsDrawnFromTheSeedAndNumberAloneSoEveryShardAndConfigurationSeesTheSameOne) {
    const content::Lab lab = twoPhones();
    const content::LabPlayerPlan a = content::planPlayer(lab, 17), b = content::planPlayer(lab, 17);
    EXPECT_EQ(a.phone, b.phone);
    EXPECT_EQ(a.seed, b.seed);
    ASSERT_EQ(a.sessions.size(), b.sessions.size());
    for (size_t i = 0; i < a.sessions.size(); ++i) {
        EXPECT_EQ(a.sessions[i].levels, b.sessions[i].levels);
        EXPECT_EQ(a.sessions[i].restarts, b.sessions[i].restarts);
        // Calling front() needs at least one away period per session, which the fixed count of 1
        // in twoPhones provides.
        EXPECT_EQ(a.sessions[i].away.front().at, b.sessions[i].away.front().at);
    }
    EXPECT_NE(content::planPlayer(lab, 18).seed, a.seed);
}

// Over many players the draws follow the model: weights, the geometric mean, the uniform bounds, the
// restart chance; a phone of weight 0 is never drawn.
TEST(LabPlanTest, DrawsFollowTheWeightsAndTheSessionModel) {
    const content::Lab lab = twoPhones();
    constexpr int kPlayers = 4000;
    int often = 0, never = 0, sessions = 0, levels = 0, restarts = 0;
    for (int p = 0; p < kPlayers; ++p) {
        const content::LabPlayerPlan plan = content::planPlayer(lab, p);
        // plan.phone is an index into lab.population, so 0 stands for "often" and 2 for "never".
        often += plan.phone == 0;
        never += plan.phone == 2;
        sessions += static_cast<int>(plan.sessions.size());
        for (const content::LabSessionPlan& s : plan.sessions) {
            EXPECT_GE(s.levels, 2);
            EXPECT_LE(s.levels, 6);
            ASSERT_EQ(s.restarts.size(), static_cast<size_t>(s.levels));
            ASSERT_EQ(s.away.size(), 1u);
            EXPECT_GE(s.away[0].at, 20);
            EXPECT_LE(s.away[0].at, 120);
            levels += s.levels;
            for (bool r : s.restarts) restarts += r;
        }
    }
    EXPECT_EQ(never, 0);
    // A share of 0.75 over 4000 players has a standard error of about 0.007, so the margin of 0.03
    // is more than four of those. The draws depend on the seed, so the figure does not change from
    // run to run.
    EXPECT_NEAR(static_cast<double>(often) / kPlayers, 0.75, 0.03);
    EXPECT_NEAR(static_cast<double>(sessions) / kPlayers, 3.0, 0.15);
    // Levels are averaged over sessions, not players: a uniform draw from 2 to 6 has the mean (2 +
    // 6) / 2 = 4.
    EXPECT_NEAR(static_cast<double>(levels) / sessions, 4.0, 0.1);
    EXPECT_NEAR(static_cast<double>(restarts) / levels, 0.25, 0.02);
}

TEST(LabPlanTest, TheScenarioIsOneLaunchPerSessionWithTheConfigurationsAnswerAndThePlayersSeed) {
    content::Lab lab = twoPhones();
    const content::LabPlayerPlan plan = content::planPlayer(lab, 3);
    const content::Scenario s = content::playerScenario(lab, plan, "/tmp/answer.json");
    EXPECT_EQ(s.device.remoteSource, "/tmp/answer.json");
    EXPECT_EQ(s.seed, plan.seed);
    ASSERT_EQ(s.launches.size(), plan.sessions.size());
    const content::ScenarioLaunch& first = s.launches.front();
    // One step plays the session's levels and one covers its single away period; a second away
    // period in twoPhones would break this count.
    ASSERT_EQ(first.steps.size(), 2u);
    EXPECT_EQ(first.steps[0].what, content::ScriptDo::Play);
    EXPECT_EQ(first.steps[0].levels, plan.sessions[0].levels);
    EXPECT_EQ(first.steps[0].restarts, plan.sessions[0].restarts);
    EXPECT_EQ(first.steps[1].what, content::ScriptDo::Focus);
    EXPECT_EQ(first.steps[1].at, plan.sessions[0].away[0].at);
}

}  // namespace
