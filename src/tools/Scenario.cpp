/*
 * Loads a scenario and rejects it with a message if its parts do not fit together. `readScenario`
 * reads the fields, checks the references between steps, splits the script into launches, and then
 * resolves the device profile and the stored values; the first failure skips the rest. Checks
 * report by text, where an empty one means success. The work is done on a local copy, so the
 * caller's scenario is replaced only after everything has passed.
 */
#include "tools/EntryPath.h"
#include "tools/Scenario.h"

#include <algorithm>

namespace content {
namespace {

/// Labels and windows refer only to steps that exist; the error message, or empty.
std::string checkReferences(const Scenario& s) {
    // All labels are gathered before any reference is checked, because `between` and `before` may
    // name a step further down. The search also catches duplicates, which would make a reference
    // ambiguous.
    std::vector<std::string> labels;
    const auto known = [&labels](const std::string& label) {
        return std::find(labels.begin(), labels.end(), label) != labels.end();
    };
    for (const ScenarioStep& step : s.events) {
        if (!step.label.empty() && known(step.label)) return "label " + pl::Json::quoted(step.label) + " used twice";
        if (!step.label.empty()) labels.push_back(step.label);
    }
    std::vector<std::string> earlier;
    for (size_t i = 0; i < s.events.size(); ++i) {
        const ScenarioStep& step = s.events[i];
        if (!step.match.with.is_object()) return entryPath("events", i, "with") + ": expected an object of line fields";
        if (!step.between.empty() && step.between.size() != 2)
            return entryPath("events", i, "between") + ": expected two labels, the step after and the step before";
        for (const std::string& label : step.between)
            if (!known(label))
                return entryPath("events", i, "between") + ": expected a label of events, got " + pl::Json::quoted(label);
        // Comparing the two conditions with != demands both or neither: `withinSeconds` 5 without
        // `of` fails, and so does `of` without a time above 0.
        if ((step.withinSeconds > 0 || step.atLeastSeconds > 0) != !step.of.empty())
            return entryPath("events", i, "of") + ": expected \"of\" together with withinSeconds or atLeastSeconds above 0";
        // At least 8 s but within 5 s could never be met. Without `withinSeconds` there is no
        // upper limit, so `atLeastSeconds` may stand alone.
        if (step.withinSeconds > 0 && step.atLeastSeconds > step.withinSeconds)
            return entryPath("events", i, "atLeastSeconds") + ": expected at most withinSeconds";
        if (!step.of.empty() && std::find(earlier.begin(), earlier.end(), step.of) == earlier.end())
            return entryPath("events", i, "of") + ": expected the label of an earlier step, got " + pl::Json::quoted(step.of);
        // Added after the step's own checks, so `of` cannot name the step it stands on, only one
        // before it.
        earlier.push_back(step.label);
    }
    for (size_t i = 0; i < s.never.size(); ++i) {
        if (!s.never[i].match.with.is_object()) return entryPath("never", i, "with") + ": expected an object of line fields";
        if (!s.never[i].before.empty() && !known(s.never[i].before))
            return entryPath("never", i, "before") + ": expected a label of events, got " + pl::Json::quoted(s.never[i].before);
    }
    if (s.levels == 0 && s.frames == 0 && s.script.empty())
        return "$: expected levels or frames above 0, or the run would not end";
    if (s.scene == "adtest" && s.levels > 0) return "$.levels: expected 0 on the ad test panel, the bot plays the game";
    return {};
}

/// Reads the device profile the scenario names or holds; the error message, or empty.
std::string readProfile(const std::filesystem::path& file, const std::filesystem::path& profileDir, Scenario& s) {
    return readProfileField(file, profileDir, s.profile, "$.profile", s.device);
}

/// Reads the stored values the scenario names or holds; the error message, or empty.
std::string readState(const std::filesystem::path& file, Scenario& s) {
    return readStateField(file, s.state, "$.state", s.stored);
}

// "launch" is missing on purpose: `planLaunches` handles it itself, as it separates launches and
// is not a step inside one.
constexpr struct {
    const char* name;
    ScriptDo what;
} kActions[] = {{"accept", ScriptDo::Accept}, {"play", ScriptDo::Play},   {"punch", ScriptDo::Punch},
                {"press", ScriptDo::Press},   {"focus", ScriptDo::Focus}, {"offline", ScriptDo::Offline},
                {"online", ScriptDo::Online}};

/// The action's fields fit what it does: the message, or empty.
std::string checkAction(const ScenarioAction& a, size_t i) {
    // A negative `at` and a `frame` of 0 both count as not given, so the clash is reported only
    // when both hold a real time.
    if (a.at >= 0 && a.frame > 0) return entryPath("script", i, "frame") + ": expected \"at\" or \"frame\", not both";
    const auto only = [&](bool given, const char* key, const char* action) -> std::string {
        // Works in both directions: a field is wrong with any other action and required with its
        // own. "play" without `levels` fails, and so does "press" with `levels` above 0.
        if (given == (a.action == action)) return {};
        return entryPath("script", i, key) + (given ? ": expected only with \"do\": \"" + std::string(action) + "\""
                                             : ": expected for \"do\": \"" + std::string(action) + "\"");
    };
    for (const std::string& fail : {only(a.levels > 0, "levels", "play"), only(!a.button.empty(), "button", "press"),
                                    only(a.awaySeconds > 0, "awaySeconds", "focus")})
        if (!fail.empty()) return fail;
    return {};
}

ScriptStep stepOf(const ScenarioAction& a, size_t i) {
    ScriptStep step;
    for (const auto& known : kActions)
        if (a.action == known.name) step.what = known.what;
    // An action without a time has a negative `at`; raising it to 0 makes it due from the start
    // instead of before it.
    step.at = std::max(a.at, 0.0);
    step.frame = a.frame;
    step.levels = a.levels;
    step.button = a.button;
    step.awaySeconds = a.awaySeconds;
    // The name repeats the script index and the main argument, as in "script[2] play 3", so a
    // message about the step points back to its entry.
    step.name = "script[" + std::to_string(i) + "] " + a.action;
    if (!a.button.empty()) step.name += " \"" + a.button + "\"";
    if (a.levels > 0) step.name += " " + std::to_string(a.levels);
    return step;
}

// The sort must be stable: steps due at the same moment keep the order in which they were added,
// which is `levels`, then `presses`, then the script.
void sortByTime(ScenarioLaunch& launch) {
    std::stable_sort(launch.steps.begin(), launch.steps.end(),
                     [](const ScriptStep& a, const ScriptStep& b) { return a.dueSeconds() < b.dueSeconds(); });
}

}  // namespace

std::string LineMatch::text() const {
    std::string out;
    for (const std::string* part : {&service, &kind, &name})
        out += (out.empty() ? "" : "/") + (part->empty() ? "*" : *part);
    if (!with.empty()) out += " " + with.dump();
    return out;
}

std::filesystem::path resolveNamedFile(const std::filesystem::path& scenario, const std::filesystem::path& dir,
                              const std::string& name) {
    const std::filesystem::path named(name);
    // A name with neither folder nor extension is looked up in `dir`: "phone" means phone.json
    // there. "phone.json" or "my/phone" is taken relative to the scenario's own folder, with no
    // extension added.
    const bool bare = !named.has_parent_path() && !named.has_extension();
    const std::filesystem::path found = bare ? dir / (name + ".json") : scenario.parent_path() / named;
    // With an error code the check does not throw on an unreadable path; it returns false, and
    // callers see the empty path as not found.
    std::error_code error;
    return std::filesystem::is_regular_file(found, error) ? found : std::filesystem::path();
}

std::string readProfileField(const std::filesystem::path& file, const std::filesystem::path& profileDir,
                             const pl::Json::Value& profile, const std::string& path, pl::DeviceProfile& out) {
    if (profile.is_object()) {
        const pl::JsonResult r = pl::DeviceProfile::read(profile, path, out);
        return r ? std::string() : file.string() + ": " + r.message;
    }
    // Whatever is not an object must be a string here, since `get_ref` does not convert.
    // `NameOrObject` lets just these two types through.
    const std::string& name = profile.get_ref<const std::string&>();
    const std::filesystem::path found = resolveNamedFile(file, profileDir, name);
    if (found.empty()) return file.string() + ": " + path + ": expected a shipped profile's name or a file, got " + pl::Json::quoted(name);
    return pl::DeviceProfile::load(found, out).message;
}

std::string readStateField(const std::filesystem::path& file, const pl::Json::Value& state, const std::string& path,
                           StoredValues& out) {
    if (state.is_object()) {
        const pl::JsonResult r = readStoredValues(state, path, out);
        return r ? std::string() : file.string() + ": " + r.message;
    }
    const std::string& name = state.get_ref<const std::string&>();
    const std::filesystem::path found = resolveNamedFile(file, file.parent_path() / "states", name);
    if (found.empty())
        return file.string() + ": " + path + ": expected the name of a state in states/ or a file, got " + pl::Json::quoted(name);
    pl::Json::Value values;
    if (const pl::JsonResult parsed = pl::Json::parseFile(found, values); !parsed) return parsed.message;
    // The values now come from a file of their own, so the path starts again at "$" and the
    // message names that file, not the scenario.
    const pl::JsonResult r = readStoredValues(values, "$", out);
    return r ? std::string() : found.string() + ": " + r.message;
}

pl::JsonResult NameOrObject::operator()(const pl::Json::Value& j, pl::Json::Value& out, const std::string& path) const {
    if (!j.is_string() && !j.is_object()) return pl::Json::mismatch(path, expected, j);
    out = j;
    return {};
}

// Starts with one launch, and each "launch" action closes the current one and opens the next, so
// two such actions give three launches. `levels` and `presses` go to the first launch. On a bad
// script the result is empty and `error` holds the reason; callers must test `error`.
std::vector<ScenarioLaunch> planLaunches(const Scenario& s, std::string& error) {
    std::vector<ScenarioLaunch> launches(1);
    if (s.levels > 0) {
        ScriptStep play;
        play.what = ScriptDo::Play;
        play.levels = s.levels;
        play.name = "levels " + std::to_string(s.levels);
        launches[0].steps.push_back(play);
    }
    for (const ScenarioPress& p : s.presses) {
        ScriptStep press;
        press.what = ScriptDo::Press;
        press.frame = p.frame;
        press.button = p.name;
        press.name = "presses " + p.name + "@" + std::to_string(p.frame);
        launches[0].steps.push_back(press);
    }
    for (size_t i = 0; i < s.script.size(); ++i) {
        const ScenarioAction& a = s.script[i];
        if (error = checkAction(a, i); !error.empty()) return {};
        if (a.action != "launch") {
            launches.back().steps.push_back(stepOf(a, i));
            continue;
        }
        // This reference points into the vector, and the `emplace_back` below may move the
        // elements, so it must not be used after that call.
        ScenarioLaunch& closed = launches.back();
        closed.closeAt = a.at;
        closed.closeFrame = a.frame;
        // A frame is turned into seconds so it can be compared with the steps' due times. If
        // neither is given the value stays negative and the check below is skipped.
        const double closeSeconds = a.frame > 0 ? static_cast<double>(a.frame) * kScenarioFrameSeconds : a.at;
        for (const ScriptStep& step : closed.steps)
            if (closeSeconds >= 0 && step.dueSeconds() > closeSeconds) {
                error = entryPath("script", i, a.frame > 0 ? "frame" : "at") + ": expected a time after " + step.name +
                        ", which would never run";
                return {};
            }
        launches.emplace_back();
    }
    // Sorting waits until the whole script is read, because steps are added in script order
    // whatever their times.
    for (ScenarioLaunch& launch : launches) sortByTime(launch);
    return launches;
}

pl::JsonResult readScenario(const std::filesystem::path& file, const std::filesystem::path& profileDir, Scenario& out) {
    Scenario read;
    if (pl::JsonResult r = pl::Settings::readFile(file, read, {.pipeAllowed = true}); !r) return r;
    std::string fail = checkReferences(read);
    if (!fail.empty()) fail = file.string() + ": " + fail;
    if (fail.empty()) {
        std::string planError;
        // Runs only after the references have passed, and its result is stored in the local
        // scenario, so a failed plan never reaches the caller.
        read.launches = planLaunches(read, planError);
        if (!planError.empty()) fail = file.string() + ": " + planError;
    }
    if (fail.empty()) fail = readProfile(file, profileDir, read);
    if (fail.empty()) fail = readState(file, read);
    if (!fail.empty()) return pl::JsonResult::failure(fail);
    // Comes last so that an early return leaves `out` as it was.
    out = std::move(read);
    return {};
}

}  // namespace content
