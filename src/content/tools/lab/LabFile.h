#pragma once
// A lab file: remote configurations to compare, a weighted population of phones, and how the simulated
// players play (punchline --lab FILE). Read strictly: unknown keys, values out of range and files that do
// not read are errors naming the file, the JSON path and what was expected.
#include <filesystem>
#include <string>
#include <vector>

#include "content/tools/ScenarioState.h"
#include "platform/services/DeviceProfile.h"
#include "platform/store/Json.h"  // values held as members need the whole type
#include "platform/store/SettingsFields.h"

namespace content {

/// A whole number drawn per player or per launch: "fixed" (value), "uniform" (min to max, both included)
/// or "geometric" (1, 2, 3, ... with the given mean). Keys of another model are errors.
struct LabCount {
    std::string model = "fixed";
    int value = -1;  // -1: not given
    int min = -1;
    int max = -1;
    double mean = -1;

    template <class V>
    void fields(V& v) {
        v("model", model, pl::Settings::OneOf{{"fixed", "uniform", "geometric"}});
        v("value", value, pl::Settings::Range{0, 1000});
        v("min", min, pl::Settings::Range{0, 1000});
        v("max", max, pl::Settings::Range{0, 1000});
        v("mean", mean, pl::Settings::Range{1, 1000});
    }
};

/// Reads a count as a whole, so keys of the default's model do not linger under another model.
struct ReadLabCount {
    pl::JsonResult operator()(const pl::Json::Value& j, LabCount& out, const std::string& path) const;
};

/// How each player plays: launches of the app on their phone, levels won in each, restarts, time away.
struct LabSessionModel {
    LabCount launches{"fixed", 1};  // sessions per player; later ones keep the stored progress and consent
    LabCount levels{"fixed", 5};    // levels the bot wins in a session
    double restartChance = 0;       // per level: the player presses Restart once before winning it
    LabCount awayPeriods{"fixed", 0};              // times per session the player leaves the app
    std::vector<double> awayAfter = {20, 120};     // seconds into the session a period begins: [from, to]
    std::vector<double> awaySeconds = {5, 60};     // how long a period lasts: [from, to]

    template <class V>
    void fields(V& v) {
        v("launches", launches, ReadLabCount{});
        v("levels", levels, ReadLabCount{});
        v("restartChance", restartChance, pl::Settings::Range{0, 1});
        v("awayPeriods", awayPeriods, ReadLabCount{});
        v("awayAfter", awayAfter, pl::Settings::Range{0, 3600});
        v("awaySeconds", awaySeconds, pl::Settings::Range{0.02, 3600});
    }
};

/// A remote configuration's answer as written: a file's name under assets/remote/, a file relative to the
/// lab, or the answer itself (an object of remote keys).
struct LabConfigurationEntry {
    std::string name;
    pl::Json::Value remote = "default";

    template <class V>
    void fields(V& v);
};

/// A kind of phone in the population: a profile (as a scenario's), optionally a stored state, its weight.
struct LabPopulationEntry {
    std::string name;  // empty: the profile's name
    pl::Json::Value profile = "default";
    pl::Json::Value state = pl::Json::Value::object();
    double weight = 1;

    template <class V>
    void fields(V& v);
};

struct LabFileEntries {
    std::vector<LabConfigurationEntry> configurations;  // the first is the baseline
    std::vector<LabPopulationEntry> population;
    int players = 10;
    int seed = 1;
    LabSessionModel sessions;
    double timeLimit = 1800;  // seconds of a session's clock after which it is stopped

    template <class V>
    void fields(V& v) {
        v("configurations", configurations);
        v("population", population);
        v("players", players, pl::Settings::Range{1, 1e7});
        v("seed", seed, pl::Settings::Range{0, 2147483647});
        v("sessions", sessions);
        v("timeLimit", timeLimit, pl::Settings::Range{10, 36000});
    }
};

struct LabConfiguration {
    std::string name;
    pl::Json::Value answer;  // what remote configuration serves: key -> value
};

struct LabPhone {
    std::string name;
    double weight = 1;
    pl::DeviceProfile device;
    StoredValues stored;
};

/// A lab read and resolved: every profile, state and configuration answer read.
struct Lab {
    std::string name;  // the file's stem: what the outputs call the lab
    LabFileEntries entries;
    std::vector<LabConfiguration> configurations;
    std::vector<LabPhone> population;
};

/// Reads a lab strictly. Bare profile names are files of `assetDir`/profiles, bare configuration names of
/// `assetDir`/remote, bare state names of states/ beside the lab; other names are relative to the lab.
/// Failures read "<file>: <json path>: expected ...", the file being the one at fault.
pl::JsonResult readLab(const std::filesystem::path& file, const std::filesystem::path& assetDir, Lab& out);

/// What the outputs say of the lab: its name, seed, players, configurations with their answers,
/// population and session model. The same for every shard of it.
pl::Json::Value labDescription(const Lab& lab);

}  // namespace content
