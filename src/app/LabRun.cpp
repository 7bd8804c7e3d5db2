/*
 * Plays a lab: each player of this shard is planned once, then played under each configuration as
 * a separate unit. runLab reads the lab, writes the configurations' answers to a temporary folder,
 * lists the units and hands them to runLabUnits, which calls back into playUnit. A unit plays its
 * launches in its own data folder and turns the analytics log into one CSV row per planned
 * session. The collected rows go to the lab's outputs, or to a shard folder that mergeLab joins
 * later.
 */
#include "app/LabRun.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/ScenarioRun.h"
#include "content/tools/ScenarioState.h"
#include "content/tools/lab/LabFile.h"
#include "content/tools/lab/LabMetrics.h"
#include "content/tools/lab/LabOutputs.h"
#include "content/tools/lab/LabPlan.h"
#include "content/tools/lab/LabTable.h"
#include "content/tools/lab/LabWorkers.h"
#include "platform/core/Application.h"
#include "platform/services/AnalyticsLog.h"
#include "platform/store/Json.h"

namespace app {
namespace {

/// Whether the play step of session `number` (from 1) left a failure: its lines say "launch N: ".
bool sessionFailed(const std::vector<std::string>& failures, int number, int sessions) {
    // With one session any failure is its own, so no prefix is looked for.
    if (sessions == 1) return !failures.empty();
    // The colon keeps session 1 from matching the lines of session 12.
    const std::string prefix = "launch " + std::to_string(number) + ": ";
    for (const std::string& f : failures)
        if (f.starts_with(prefix)) return true;
    return false;
}

/// One player's sessions under one configuration, in a fresh data folder: their CSV rows.
int playUnit(const content::Lab& lab, const content::LabPlayerPlan& plan, int configuration,
             const std::filesystem::path& remoteFile, std::string& rows) {
    const content::Scenario scenario = content::playerScenario(lab, plan, remoteFile);
    const std::filesystem::path dataDir = freshDataDir();
    if (dataDir.empty()) return 2;
    std::vector<std::string> failures;
    // Nothing is played when the stored values cannot be written. Failed expectations travel in
    // `failures`, apart from the code, and mark single rows below.
    int code = content::writeStoredValues(dataDir, scenario.stored) ? playLaunches(scenario, dataDir, failures) : 2;
    if (code == 0) {
        const auto launches = content::splitLaunches(readLog(dataDir / pl::AnalyticsLog::kFile));
        const int sessions = static_cast<int>(plan.sessions.size());
        for (int s = 0; s < sessions; ++s) {
            static const std::vector<pl::Json::Value> kNone;
            // A planned session missing from the log still gets a row, measured from an empty
            // list, so the row count follows the plan.
            const auto& lines = static_cast<size_t>(s) < launches.size() ? launches[static_cast<size_t>(s)] : kNone;
            const content::LabRowKey key{plan.player, configuration, s + 1};
            rows += content::labCsvRow(key, lab.configurations[static_cast<size_t>(configuration)].name,
                                       lab.population[plan.phone].name, !sessionFailed(failures, s + 1, sessions),
                                       content::sessionMetrics(lines)) +
                    "\n";
        }
    }
    // Runs after a failed unit too; a folder that cannot be removed does not change the result.
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
    return code;
}

/// Each configuration's answer as a file remote configuration reads; the folder, or empty.
std::filesystem::path writeAnswers(const content::Lab& lab) {
    const std::filesystem::path dir = freshDataDir();
    if (dir.empty()) return {};
    // The index in the file name is how runLab finds the answer again from a unit's configuration.
    for (size_t c = 0; c < lab.configurations.size(); ++c) {
        std::ofstream out(dir / ("configuration-" + std::to_string(c) + ".json"));
        out << lab.configurations[c].answer.dump() << "\n";
        if (!out) return {};
    }
    return dir;
}

}  // namespace

int runLab(const LabOptions& o) {
    content::Lab lab;
    if (const pl::JsonResult read = content::readLab(o.file, pl::Application::assetDirectory(), lab); !read) {
        std::fprintf(stderr, "%s\n", read.message.c_str());
        return 2;
    }
    // Read back as a merge reads it from a shard file, so both write the same bytes.
    pl::Json::Value description;
    pl::Json::parse(content::labDescription(lab).dump(), description);
    std::filesystem::path out = o.out;
    if (out.empty())
        out = o.shards > 1 ? "lab-" + lab.name + "-shard-" + std::to_string(o.shard) + "-of-" + std::to_string(o.shards)
                           : "lab-" + lab.name;
    const std::filesystem::path answers = writeAnswers(lab);
    if (answers.empty()) {
        std::fprintf(stderr, "%s: the configurations' answers could not be written to a temporary folder\n",
                     o.file.string().c_str());
        return 2;
    }
    std::vector<content::LabPlayerPlan> plans;
    std::vector<content::LabUnit> units;
    // Players are dealt out in strides: with 8 players, shard 1 of 3 plays 1, 4 and 7, and no two
    // shards share a player.
    for (int p = o.shard; p < lab.entries.players; p += o.shards) {
        plans.push_back(content::planPlayer(lab, p));
        for (int c = 0; c < static_cast<int>(lab.configurations.size()); ++c)
            units.push_back({p, c, static_cast<int>(plans.back().sessions.size())});
    }
    const auto run = [&](const content::LabUnit& unit, std::string& rows) {
        // Undoes the stride to find the plan: for shard 1 of 3, player 7 is at (7 - 1) / 3 = 2,
        // the third plan.
        const auto& plan = plans[static_cast<size_t>((unit.player - o.shard) / o.shards)];
        const auto remote = answers / ("configuration-" + std::to_string(unit.configuration) + ".json");
        return playUnit(lab, plan, unit.configuration, remote, rows);
    };
    std::vector<std::string> rows;
    // The callback holds references to `plans` and `answers`, so both must last until this
    // returns. The answers folder goes right after, before the result is looked at, so a failed
    // run removes it as well.
    const std::string failed = content::runLabUnits(units, o.jobs, run, rows);
    std::error_code ignored;
    std::filesystem::remove_all(answers, ignored);
    if (!failed.empty()) {
        std::fprintf(stderr, "%s: %s\n", o.file.string().c_str(), failed.c_str());
        return 1;
    }
    // A shard records its place in the lab along with its rows; a run with one shard writes the
    // final outputs directly.
    const std::string written = o.shards > 1
                                    ? content::writeShardOutputs(out, description, o.shard, o.shards, rows)
                                    : content::writeLabOutputs(out, description, rows);
    if (!written.empty()) {
        std::fprintf(stderr, "--out: %s\n", written.c_str());
        return 2;
    }
    return 0;
}

// An empty message means success; otherwise it is printed as it stands.
int mergeLab(const std::vector<std::filesystem::path>& shardDirs, const std::filesystem::path& out) {
    if (const std::string failed = content::mergeLabShards(shardDirs, out); !failed.empty()) {
        std::fprintf(stderr, "%s\n", failed.c_str());
        return 2;
    }
    return 0;
}

}  // namespace app
