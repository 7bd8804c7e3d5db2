/*
 * Plays a scenario from its file to a verdict. The stored values go into a fresh temporary folder,
 * each launch is a full app::run() on that folder, and the expectations are judged afterwards from
 * the log and the prefs left on disk. Everything the verdict and the report need must therefore be
 * read before the folder is removed. The store is opened and closed again around each step, so
 * that the next one can open it.
 */
#include "app/ScenarioRun.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/QuitSignals.h"
#include "app/Runner.h"
#include "platform/core/Application.h"
#include "platform/desktop/AnalyticsLog.h"
#include "platform/desktop/DeviceStore.h"
#include "platform/json/BoundedFile.h"
#include "platform/store/Prefs.h"
#include "tools/Scenario.h"
#include "tools/ScenarioCheck.h"
#include "tools/ScenarioReport.h"
#include "tools/ScenarioState.h"
#include "tools/ScriptPlayer.h"

namespace app {
namespace {

/// One launch: the bot and the presses are the script's steps.
Options runOptions(const content::Scenario& s, const std::filesystem::path& dataDir, content::ScriptPlayer& script) {
    // Fixed step, seed and device all come from the scenario and not from the clock or a profile
    // file. The script is passed by pointer and must outlive the run.
    Options o;
    o.headless = true;
    o.fixedDt = content::kScenarioFrameSeconds;
    o.seed = static_cast<unsigned long long>(s.seed);
    o.dataDir = dataDir;
    o.device = s.device;
    // An empty scene name is how run() is told to start in the launch scene, so "launch" is left
    // out here.
    if (s.scene != "launch") o.scene = s.scene;
    // 0 means no frame limit; the option then stays unset.
    if (s.frames > 0) o.frames = s.frames;
    o.script = &script;
    return o;
}

// Keeps the values as text and drops their types. A store that does not open gives an empty map,
// the same as an empty store.
std::map<std::string, std::string> readPrefs(const std::filesystem::path& dataDir) {
    std::map<std::string, std::string> prefs;
    if (!pl::Prefs::open(dataDir)) return prefs;
    for (const auto& e : pl::Prefs::all()) prefs[e.key] = e.value;
    pl::Prefs::close();
    return prefs;
}

}  // namespace

std::filesystem::path freshDataDir() {
    // mkdtemp creates the folder and writes its final name over the X's in place, so it needs a
    // writable string, which then is the path.
    std::string pattern = (std::filesystem::temp_directory_path() / "punchline-scenario-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

std::vector<pl::Json::Value> readLog(const std::filesystem::path& file) {
    // 256 << 20 is 268435456 bytes, or 256 MiB.
    constexpr std::uintmax_t kMaxLogBytes = std::uintmax_t{256} << 20;  // hours of a busy run
    std::vector<pl::Json::Value> log;
    std::string text;
    if (const std::string error = pl::readBoundedFile(file, text, {.maxBytes = kMaxLogBytes, .followLinks = false});
        !error.empty())
        std::fprintf(stderr, "%s\n", error.c_str());
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // One record is pushed per line, whatever parse() returns, so record 4 is always the fifth
        // line of the log.
        pl::Json::Value record = pl::Json::Value::object();
        pl::Json::parse(line, record);
        log.push_back(std::move(record));
    }
    return log;
}

// The launches share the folder, so the second starts from what the first one saved. The first
// nonzero code stops the series, and that launch's own failures are not collected.
int playLaunches(const content::Scenario& s, const std::filesystem::path& dataDir, std::vector<std::string>& failures) {
    for (size_t i = 0; i < s.launches.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        content::ScriptPlayer script(s.launches[i], number, s.timeLimit, s.frames == 0);
        if (const int code = run(runOptions(s, dataDir, script)); code != 0) return code;
        // The prefix appears only when there are several launches: "launch 2: ".
        const std::string launch = s.launches.size() > 1 ? "launch " + std::to_string(number) + ": " : "";
        for (const std::string& line : script.failures()) failures.push_back(launch + line);
    }
    return 0;
}

int runScenario(const std::filesystem::path& file, const std::filesystem::path& report) {
    installQuitSignals();  // the scenario may come through a pipe whose writer never writes
    content::Scenario scenario;
    if (const pl::JsonResult read =
            content::readScenario(file, pl::Application::assetDirectory() / "profiles", scenario);
        !read) {
        std::fprintf(stderr, "%s\n", read.message.c_str());
        // A signal can be what ended the read; SIGINT then gives 130 instead of 2.
        return quitSignal() ? 128 + quitSignal() : 2;
    }
    // Checked before playing, so a bad report path does not cost a whole run.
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
    // A failure here does not return at once: it becomes code 2 below, so the folder is still
    // removed.
    const pl::StoreResult stored = content::writeStoredValues(dataDir, scenario.stored);
    if (!stored) std::fprintf(stderr, "%s: $.state: %s\n", file.string().c_str(), stored.message.c_str());
    // Read back from the store and not copied from the scenario, so the values before and after
    // the run come from the same source.
    const std::map<std::string, std::string> prefsBefore =
        stored ? readPrefs(dataDir) : std::map<std::string, std::string>{};
    std::vector<std::string> runFailures;
    const int code = stored ? playLaunches(scenario, dataDir, runFailures) : 2;
    std::vector<content::ScenarioOutcome> outcomes;
    std::string reportFailure;
    if (code == 0) {
        const std::vector<pl::Json::Value> log = readLog(dataDir / pl::AnalyticsLog::kFile);
        const std::map<std::string, std::string> prefs = readPrefs(dataDir);
        outcomes = content::scenarioOutcomes(scenario, log, prefs);
        if (!report.empty()) {
            pl::Json::Value deviceStore = pl::Json::Value::object();
            pl::Json::parseFile(dataDir / pl::DeviceStore::kFile, deviceStore, {.followLinks = false});
            // At this point runFailures holds only what the script reported; failed expectations
            // are added after the report, which gets them as outcomes.
            const content::ScenarioRunRecord record{
                file.string(), scenario,    log,
                outcomes,      runFailures, prefs,
                prefsBefore,   deviceStore};
            reportFailure = content::writeScenarioReport(report, record);
        }
    }
    std::error_code ignored;
    // The overload with an error code does not throw on a failed removal, and a leftover folder
    // does not change the verdict.
    std::filesystem::remove_all(dataDir, ignored);
    if (code != 0) return code;
    for (const content::ScenarioOutcome& o : outcomes)
        if (!o.held) runFailures.push_back(o.failureText());
    for (const std::string& line : runFailures) std::fprintf(stderr, "%s: %s\n", file.string().c_str(), line.c_str());
    // Comes after the failures are printed, and its 2 wins over the 1 they would give.
    if (!reportFailure.empty()) {
        std::fprintf(stderr, "--report: %s\n", reportFailure.c_str());
        return 2;
    }
    return runFailures.empty() ? 0 : 1;
}

}  // namespace app
