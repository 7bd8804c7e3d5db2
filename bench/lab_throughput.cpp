// The lab's throughput: sessions per core-second of `--lab --jobs 1` (the lab process and its workers,
// user and system time) against the same sessions played one after another as `--scenario` processes,
// each player under each configuration a scenario of its own with the same seed, launches, levels and time
// away. Rounds alternate the two; the best round of each counts.
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/tools/lab/LabFile.h"
#include "content/tools/lab/LabPlan.h"
#include "platform/core/Application.h"
#include "platform/store/Json.h"
#include "support/Process.h"
#include "support/Ratio.h"

namespace {

constexpr int kRounds = 3;

/// User and system seconds of the children waited for so far.
double childCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    return seconds(u.ru_utime) + seconds(u.ru_stime);
}

/// Core-seconds of running every command in turn; negative when one fails.
double cpuOf(const std::vector<std::vector<std::string>>& commands) {
    const double before = childCpuSeconds();
    for (const auto& args : commands)
        if (!bench::succeeded(bench::spawn(args, -1, true))) return -1;
    return childCpuSeconds() - before;
}

/// A scenario playing the player's sessions as the lab plays them on `profile`, the lab's phone with the
/// configuration's answer as its remote source.
pl::Json::Value scenarioOf(const content::LabPlayerPlan& plan, const std::filesystem::path& profile) {
    pl::Json::Value script = pl::Json::Value::array();
    for (size_t i = 0; i < plan.sessions.size(); ++i) {
        if (i > 0) script.push_back({{"do", "launch"}});
        script.push_back({{"do", "play"}, {"levels", plan.sessions[i].levels}});
        for (const content::LabAwayPeriod& away : plan.sessions[i].away)
            script.push_back({{"do", "focus"}, {"at", away.at}, {"awaySeconds", away.seconds}});
    }
    return {{"profile", profile.string()},
            {"seed", plan.seed},
            {"timeLimit", 1800},
            {"script", script}};
}

}  // namespace

int main() {
    const std::filesystem::path labFile = std::filesystem::path(BENCH_DIR) / "labs" / "throughput.json";
    content::Lab lab;
    if (const pl::JsonResult r = content::readLab(labFile, pl::Application::assetDirectory(), lab); !r) {
        std::fprintf(stderr, "lab_throughput: %s\n", r.message.c_str());
        return 1;
    }
    const std::filesystem::path work = std::filesystem::temp_directory_path() / "punchline-lab-throughput";
    std::filesystem::remove_all(work);
    std::filesystem::create_directories(work);
    int sessions = 0;
    std::vector<std::vector<std::string>> scenarios;
    for (size_t c = 0; c < lab.configurations.size(); ++c) {
        const std::filesystem::path answer = work / ("answer-" + std::to_string(c) + ".json");
        std::ofstream(answer) << lab.configurations[c].answer.dump();
        pl::Json::Value phone;
        pl::Json::parseFile(pl::Application::assetDirectory() / "profiles" / "default.json", phone);
        phone["firebase"]["remoteSource"] = answer.string();
        const std::filesystem::path profile = work / ("profile-" + std::to_string(c) + ".json");
        std::ofstream(profile) << phone.dump();
        for (int p = 0; p < lab.entries.players; ++p) {
            const content::LabPlayerPlan plan = content::planPlayer(lab, p);
            sessions += static_cast<int>(plan.sessions.size());
            const std::filesystem::path file = work / ("scenario-" + std::to_string(p) + "-" + std::to_string(c) + ".json");
            std::ofstream(file) << scenarioOf(plan, profile).dump();
            scenarios.push_back({PUNCHLINE_PATH, "--scenario", file.string()});
        }
    }
    const std::vector<std::vector<std::string>> labRun = {
        {PUNCHLINE_PATH, "--lab", labFile.string(), "--jobs", "1", "--out", (work / "out").string()}};
    double bestLab = 1e300, bestScenarios = 1e300;
    for (int round = 0; round < kRounds; ++round) {
        const double s = cpuOf(scenarios), l = cpuOf(labRun);
        if (s < 0 || l < 0) {
            std::fprintf(stderr, "lab_throughput: a run failed\n");
            return 1;
        }
        bestScenarios = std::min(bestScenarios, s);
        bestLab = std::min(bestLab, l);
    }
    std::filesystem::remove_all(work);
    // Sessions per core-second, ours over the baseline's.
    return bench::reportRatioAtLeast("lab_throughput", sessions / bestLab, sessions / bestScenarios, 0.9) ? 0 : 1;
}
