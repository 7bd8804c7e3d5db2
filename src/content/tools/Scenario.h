#pragma once
// A scripted headless run and the expectations its services log and stored values must meet.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "content/tools/ScenarioState.h"
#include "platform/services/DeviceProfile.h"
#include "platform/store/JsonValue.h"
#include "platform/store/SettingsReader.h"

namespace content {

/// Which services-log lines a step or a ban stands for: every given part must equal the line's.
struct LineMatch {
    std::string service;
    std::string kind;
    std::string name;
    pl::Json::Value with = pl::Json::Value::object();  // other keys of the line and their values

    template <class V>
    void fields(V& v) {
        v("service", service);
        v("kind", kind);
        v("name", name);
        v("with", with);
    }
    /// For messages: service/kind/name with the given parts.
    std::string text() const;
};

/// One event of the expected order: the first matching line after the previous step's.
struct ScenarioStep {
    std::string label;  // how later steps and bans refer to it
    LineMatch match;
    std::vector<std::string> between;  // two labels: it lies after the first's line and before the second's
    double withinSeconds = 0;          // 0: no bound; else at most this long after the step labelled `of`
    double atLeastSeconds = 0;         // and at least this long after it
    std::string of;

    template <class V>
    void fields(V& v) {
        v("label", label);
        match.fields(v);
        v("between", between);
        v("withinSeconds", withinSeconds, pl::Settings::Range{0, 3600});
        v("atLeastSeconds", atLeastSeconds, pl::Settings::Range{0, 3600});
        v("of", of);
    }
};

/// Lines that must not appear at all, or not before the line of the step labelled `before`.
struct ScenarioBan {
    LineMatch match;
    std::string before;

    template <class V>
    void fields(V& v) {
        match.fields(v);
        v("before", before);
    }
};

/// A button pressed by name just before a frame, as --press does.
struct ScenarioPress {
    std::string name;
    int frame = 1;

    template <class V>
    void fields(V& v) {
        v("name", name);
        v("frame", frame, pl::Settings::Range{1, 1e7});
    }
};

/// A field that names a file (a string) or holds what such a file would (an object).
struct NameOrObject {
    const char* expected;  // for the message: "a profile's name or file, or ..."
    pl::JsonResult operator()(const pl::Json::Value& j, pl::Json::Value& out, const std::string& path) const;
};

/// Seconds per frame of the clock every scenario is written against.
constexpr float kScenarioFrameSeconds = 0.02f;

/// One player or device action of the script as written: "do" names it, "at" (seconds) or "frame" says
/// when on the clock of its launch, which restarts at 0 with every "launch".
struct ScenarioAction {
    std::string action;
    double at = -1;          // -1: not given
    int frame = 0;           // 0: not given
    int levels = 0;          // play: levels the bot wins
    std::string button;      // press: the button's object name
    double awaySeconds = 0;  // focus: how long the app is left for another

    template <class V>
    void fields(V& v) {
        v("do", action,
          pl::Settings::OneOf{{"accept", "play", "punch", "press", "focus", "offline", "online", "launch"}});
        v("at", at, pl::Settings::Range{0, 3600});
        v("frame", frame, pl::Settings::Range{1, 1e7});
        v("levels", levels, pl::Settings::Range{1, 1000});
        v("button", button);
        v("awaySeconds", awaySeconds, pl::Settings::Range{0.02, 3600});
    }
};

enum class ScriptDo { Accept, Play, Punch, Press, Focus, Offline, Online };

/// An action placed on its launch's clock.
struct ScriptStep {
    ScriptDo what = ScriptDo::Accept;
    double at = 0;  // due once this much of the launch's real time has passed
    int frame = 0;  // or, when above 0, just before this frame
    int levels = 0;
    std::vector<bool> restarts;  // play: per level won, Restart is pressed once on it first (the lab's players)
    std::string button;
    double awaySeconds = 0;
    std::string name;  // for messages: `script[3] press "RetryButton"`

    /// Seconds into the launch, for ordering steps given by time and by frame together.
    double dueSeconds() const { return frame > 0 ? static_cast<double>(frame) * kScenarioFrameSeconds : at; }
};

/// One run of the app on the scenario's data folder.
struct ScenarioLaunch {
    std::vector<ScriptStep> steps;  // in the order they fall due
    double closeAt = -1;            // seconds into the launch the app is closed; -1: once nothing is left
    int closeFrame = 0;             // or, when above 0, before this frame
};

struct Scenario {
    pl::Json::Value profile = "default";  // a shipped profile's name, a file, or a profile's sections inline
    pl::DeviceProfile device;             // what `profile` reads as
    std::string scene = "launch";         // or "adtest", the ad test panel instead of the game
    pl::Json::Value state = pl::Json::Value::object();  // a state's name or file, or stored values inline
    StoredValues stored;                                // what `state` reads as; empty: a fresh install
    int seed = 1;
    int levels = 0;  // levels the bot wins; 0: no bot
    int frames = 0;  // 0: until the bot is done
    std::vector<ScenarioPress> presses;
    std::vector<ScenarioAction> script;
    double timeLimit = 300;  // seconds of each launch's clock after which it is stopped as a failure
    std::vector<ScenarioStep> events;
    std::vector<ScenarioBan> never;
    std::map<std::string, std::string> prefs;  // stored key -> its value as text
    /// The launches `levels`, `presses` and `script` make, filled by readScenario.
    std::vector<ScenarioLaunch> launches;

    template <class V>
    void fields(V& v) {
        v("profile", profile, NameOrObject{"a profile's name or file, or an object of profile sections"});
        v("scene", scene, pl::Settings::OneOf{{"launch", "adtest"}});
        v("state", state, NameOrObject{"a state's name or file, or an object of stored values"});
        v("seed", seed, pl::Settings::Range{0, 2147483647});
        v("levels", levels, pl::Settings::Range{0, 1000});
        v("frames", frames, pl::Settings::Range{0, 1e7});
        v("presses", presses);
        v("script", script);
        v("timeLimit", timeLimit, pl::Settings::Range{1, 3600});
        v("events", events);
        v("never", never);
        v("prefs", prefs);
    }
};

/// The launches of a scenario's `levels`, `presses` and `script`: `levels` and `presses` belong to the
/// first launch; each "launch" closes the one before and starts the next. A launch's steps run in time
/// order, the written order breaking ties. Empty `error`, else "<json path>: expected ...".
std::vector<ScenarioLaunch> planLaunches(const Scenario& scenario, std::string& error);

/// `name` as a file: one of `dir` named `name`.json when it has no folder or extension, else relative to
/// `file`'s folder; empty when there is no such file.
std::filesystem::path resolveNamedFile(const std::filesystem::path& file, const std::filesystem::path& dir,
                                       const std::string& name);
/// A `profile` field (a name, a file or an object found at `path`) read as a scenario reads it into `out`;
/// the error message ("<file>: <path>: expected ..."), or empty.
std::string readProfileField(const std::filesystem::path& file, const std::filesystem::path& profileDir,
                             const pl::Json::Value& profile, const std::string& path, pl::DeviceProfile& out);
/// A `state` field read the same way; names are files of states/ beside `file`.
std::string readStateField(const std::filesystem::path& file, const pl::Json::Value& state, const std::string& path,
                           StoredValues& out);

/// Reads a scenario strictly, with the profile and the state it names. A profile without a folder or
/// extension names one of `profileDir`, a state so named one of states/ beside the scenario; other names
/// are files relative to the scenario's folder. Failures read "<file>: <json path>: expected ...", the file
/// being the one at fault.
pl::JsonResult readScenario(const std::filesystem::path& file, const std::filesystem::path& profileDir, Scenario& out);

}  // namespace content
