/*
 * Loads a scenario file and rejects one whose parts do not fit together. readScenario parses the
 * fields, then checks the references between steps, then reads the device profile and the stored
 * state, each of which may be inline or in a file of its own. The helpers return an error text,
 * empty on success, and the first one that is not empty stops the rest. The caller's scenario is
 * replaced only when all stages have succeeded.
 */
#include "content/tools/Scenario.h"

#include <algorithm>

namespace content {
namespace {

std::string at(const char* list, size_t i, const char* key) {
    return "$." + std::string(list) + "[" + std::to_string(i) + "]." + key;
}

/// Labels and windows refer only to steps that exist; the error message, or empty.
std::string checkReferences(const Scenario& s) {
    // All labels are gathered before any reference is checked, so "between" and "before" may name
    // a step further down the list.
    std::vector<std::string> labels;
    const auto known = [&labels](const std::string& label) {
        return std::find(labels.begin(), labels.end(), label) != labels.end();
    };
    for (const ScenarioStep& step : s.events) {
        // Unlabelled steps are exempt, so there may be several of them. A repeated label would
        // make a reference ambiguous.
        if (!step.label.empty() && known(step.label)) return "label \"" + step.label + "\" used twice";
        if (!step.label.empty()) labels.push_back(step.label);
    }
    std::vector<std::string> earlier;
    for (size_t i = 0; i < s.events.size(); ++i) {
        const ScenarioStep& step = s.events[i];
        if (!step.match.with.is_object()) return at("events", i, "with") + ": expected an object of line fields";
        if (!step.between.empty() && step.between.size() != 2)
            return at("events", i, "between") + ": expected two labels, the step after and the step before";
        for (const std::string& label : step.between)
            if (!known(label))
                return at("events", i, "between") + ": expected a label of events, got \"" + label + "\"";
        // The two sides must agree: withinSeconds 5 without "of" is refused, and so is "of" with
        // both bounds at 0.
        if ((step.withinSeconds > 0 || step.atLeastSeconds > 0) != !step.of.empty())
            return at("events", i, "of") + ": expected \"of\" together with withinSeconds or atLeastSeconds above 0";
        // withinSeconds 0 means no upper bound, so atLeastSeconds 10 passes with 0 but is refused
        // with 5, a window no gap could meet.
        if (step.withinSeconds > 0 && step.atLeastSeconds > step.withinSeconds)
            return at("events", i, "atLeastSeconds") + ": expected at most withinSeconds";
        if (!step.of.empty() && std::find(earlier.begin(), earlier.end(), step.of) == earlier.end())
            return at("events", i, "of") + ": expected the label of an earlier step, got \"" + step.of + "\"";
        // Added after the check, so a step cannot be measured from itself.
        earlier.push_back(step.label);
    }
    for (size_t i = 0; i < s.never.size(); ++i) {
        if (!s.never[i].match.with.is_object()) return at("never", i, "with") + ": expected an object of line fields";
        if (!s.never[i].before.empty() && !known(s.never[i].before))
            return at("never", i, "before") + ": expected a label of events, got \"" + s.never[i].before + "\"";
    }
    if (s.levels == 0 && s.frames == 0) return "$: expected levels or frames above 0, or the run would not end";
    if (s.scene == "adtest" && s.levels > 0) return "$.levels: expected 0 on the ad test panel, the bot plays the game";
    return {};
}

/// `name` as a file: one of `dir` named `name`.json when it has no folder or extension, else relative to
/// the scenario; empty when there is no such file.
std::filesystem::path resolve(const std::filesystem::path& scenario, const std::filesystem::path& dir,
                              const std::string& name) {
    const std::filesystem::path named(name);
    // "default" is bare and becomes default.json in `dir`; "own/phone.json" and "phone.json" are
    // not, and are looked up from the scenario's folder. An absolute path replaces that folder
    // when joined.
    const bool bare = !named.has_parent_path() && !named.has_extension();
    const std::filesystem::path found = bare ? dir / (name + ".json") : scenario.parent_path() / named;
    // The overload with an error code does not throw, so a path that cannot be examined counts as
    // not found.
    std::error_code error;
    return std::filesystem::is_regular_file(found, error) ? found : std::filesystem::path();
}

/// Reads the device profile the scenario names or holds; the error message, or empty.
std::string readProfile(const std::filesystem::path& file, const std::filesystem::path& profileDir, Scenario& s) {
    if (s.profile.is_object()) {
        const pl::JsonResult r = pl::DeviceProfile::read(s.profile, "$.profile", s.device);
        return r ? std::string() : file.string() + ": " + r.message;
    }
    // NameOrObject lets only strings and objects through, so what is not an object here is a
    // string; get_ref would throw on another type.
    const std::string& name = s.profile.get_ref<const std::string&>();
    const std::filesystem::path found = resolve(file, profileDir, name);
    if (found.empty())
        return file.string() + ": $.profile: expected a shipped profile's name or a file, got \"" + name + "\"";
    return pl::DeviceProfile::load(found, s.device).message;
}

/// Reads the stored values the scenario names or holds; the error message, or empty.
std::string readState(const std::filesystem::path& file, Scenario& s) {
    if (s.state.is_object()) {
        const pl::JsonResult r = readStoredValues(s.state, "$.state", s.stored);
        return r ? std::string() : file.string() + ": " + r.message;
    }
    const std::string& name = s.state.get_ref<const std::string&>();
    const std::filesystem::path found = resolve(file, file.parent_path() / "states", name);
    if (found.empty())
        return file.string() + ": $.state: expected the name of a state in states/ or a file, got \"" + name + "\"";
    pl::Json::Value values;
    if (const pl::JsonResult parsed = pl::Json::parseFile(found, values); !parsed) return parsed.message;
    // The path starts at "$" and the message names `found`, because the fault lies in the state
    // file and not in the scenario.
    const pl::JsonResult r = readStoredValues(values, "$", s.stored);
    return r ? std::string() : found.string() + ": " + r.message;
}

}  // namespace

std::string LineMatch::text() const {
    std::string out;
    for (const std::string* part : {&service, &kind, &name})
        out += (out.empty() ? "" : "/") + (part->empty() ? "*" : *part);
    if (!with.empty()) out += " " + with.dump();
    return out;
}

// Checks the type only and keeps the JSON as it is. Turning it into a profile or state waits for
// readProfile and readState, which know the scenario's folder.
pl::JsonResult NameOrObject::operator()(const pl::Json::Value& j, pl::Json::Value& out, const std::string& path) const {
    if (!j.is_string() && !j.is_object()) return pl::Json::mismatch(path, expected, j);
    out = j;
    return {};
}

pl::JsonResult readScenario(const std::filesystem::path& file, const std::filesystem::path& profileDir, Scenario& out) {
    // Filled apart from `out`, so a failure at any stage leaves the caller's scenario as it was.
    Scenario read;
    if (pl::JsonResult r = pl::Settings::readFile(file, read); !r) return r;
    std::string fail = checkReferences(read);
    if (!fail.empty()) fail = file.string() + ": " + fail;
    if (fail.empty()) fail = readProfile(file, profileDir, read);
    if (fail.empty()) fail = readState(file, read);
    if (!fail.empty()) return pl::JsonResult::failure(fail);
    out = std::move(read);
    return {};
}

}  // namespace content
