#include "app/ScenarioRun.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "content/tools/Scenario.h"
#include "content/tools/ScenarioCheck.h"
#include "content/tools/ScenarioReport.h"
#include "content/tools/ScenarioState.h"
#include "platform/core/Application.h"
#include "platform/services/AnalyticsLog.h"
#include "platform/services/DeviceStore.h"
#include "platform/store/Prefs.h"

namespace app {
namespace {

constexpr float kFixedDt = 0.02f;  // the clock every scenario is written against

std::filesystem::path freshDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "punchline-scenario-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

Options runOptions(const content::Scenario& s, const std::filesystem::path& dataDir) {
    Options o;
    o.headless = true;
    o.fixedDt = kFixedDt;
    o.seed = static_cast<unsigned long long>(s.seed);
    o.dataDir = dataDir;
    o.device = s.device;
    if (s.scene != "launch") o.scene = s.scene;
    o.autoplay = s.levels > 0;
    o.levels = s.levels;
    if (s.frames > 0) o.frames = s.frames;
    for (const content::ScenarioPress& p : s.presses) o.presses.push_back({p.name, p.frame});
    std::stable_sort(o.presses.begin(), o.presses.end(),
                     [](const Press& a, const Press& b) { return a.frame < b.frame; });
    return o;
}

/// The services log's records; a line that is not JSON is kept as an empty record.
std::vector<pl::Json::Value> readLog(const std::filesystem::path& file) {
    std::vector<pl::Json::Value> log;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        pl::Json::Value record = pl::Json::Value::object();
        pl::Json::parse(line, record);
        log.push_back(std::move(record));
    }
    return log;
}

std::map<std::string, std::string> readPrefs(const std::filesystem::path& dataDir) {
    std::map<std::string, std::string> prefs;
    if (!pl::Prefs::open(dataDir)) return prefs;
    for (const auto& e : pl::Prefs::all()) prefs[e.key] = e.value;
    pl::Prefs::close();
    return prefs;
}

}  // namespace

int runScenario(const std::filesystem::path& file, const std::filesystem::path& report) {
    content::Scenario scenario;
    if (const pl::JsonResult read =
            content::readScenario(file, pl::Application::assetDirectory() / "profiles", scenario);
        !read) {
        std::fprintf(stderr, "%s\n", read.message.c_str());
        return 2;
    }
    if (const std::string problem = report.empty() ? "" : content::reportPathProblem(report); !problem.empty()) {
        std::fprintf(stderr, "--report: %s\n", problem.c_str());
        return 2;
    }
    const std::filesystem::path dataDir = freshDataDir();
    if (dataDir.empty()) {
        std::fprintf(stderr, "%s: no fresh data folder could be made in %s\n", file.string().c_str(),
                     std::filesystem::temp_directory_path().string().c_str());
        return 2;
    }
    const pl::StoreResult stored = content::writeStoredValues(dataDir, scenario.stored);
    if (!stored) std::fprintf(stderr, "%s: $.state: %s\n", file.string().c_str(), stored.message.c_str());
    const std::map<std::string, std::string> prefsBefore =
        stored ? readPrefs(dataDir) : std::map<std::string, std::string>{};
    const int code = stored ? run(runOptions(scenario, dataDir)) : 2;
    std::vector<std::string> runFailures;
    if (code == 1) runFailures.push_back("levels: the bot won fewer than " + std::to_string(scenario.levels));
    std::vector<content::ScenarioOutcome> outcomes;
    std::string reportFailure;
    if (code == 0 || code == 1) {
        const std::vector<pl::Json::Value> log = readLog(dataDir / pl::AnalyticsLog::kFile);
        const std::map<std::string, std::string> prefs = readPrefs(dataDir);
        outcomes = content::scenarioOutcomes(scenario, log, prefs);
        if (!report.empty()) {
            pl::Json::Value deviceStore = pl::Json::Value::object();
            pl::Json::parseFile(dataDir / pl::DeviceStore::kFile, deviceStore);
            const content::ScenarioRunRecord record{
                file.string(), scenario,    log,
                outcomes,      runFailures, prefs,
                prefsBefore,   deviceStore, content::gamePacingFacts(pl::Application::assetDirectory())};
            reportFailure = content::writeScenarioReport(report, record);
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
    if (code != 0 && code != 1) return code;
    for (const content::ScenarioOutcome& o : outcomes)
        if (!o.held) runFailures.push_back(o.failureText());
    for (const std::string& line : runFailures) std::fprintf(stderr, "%s: %s\n", file.string().c_str(), line.c_str());
    if (!reportFailure.empty()) {
        std::fprintf(stderr, "--report: %s\n", reportFailure.c_str());
        return 2;
    }
    return runFailures.empty() ? 0 : 1;
}

}  // namespace app
