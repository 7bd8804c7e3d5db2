#include "content/tools/Scenario.h"

#include <algorithm>

namespace content {
namespace {

std::string at(const char* list, size_t i, const char* key) {
    return "$." + std::string(list) + "[" + std::to_string(i) + "]." + key;
}

/// Labels and windows refer only to steps that exist; the error message, or empty.
std::string checkReferences(const Scenario& s) {
    std::vector<std::string> labels;
    const auto known = [&labels](const std::string& label) {
        return std::find(labels.begin(), labels.end(), label) != labels.end();
    };
    for (const ScenarioStep& step : s.events) {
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
        if ((step.withinSeconds > 0 || step.atLeastSeconds > 0) != !step.of.empty())
            return at("events", i, "of") + ": expected \"of\" together with withinSeconds or atLeastSeconds above 0";
        if (step.withinSeconds > 0 && step.atLeastSeconds > step.withinSeconds)
            return at("events", i, "atLeastSeconds") + ": expected at most withinSeconds";
        if (!step.of.empty() && std::find(earlier.begin(), earlier.end(), step.of) == earlier.end())
            return at("events", i, "of") + ": expected the label of an earlier step, got \"" + step.of + "\"";
        earlier.push_back(step.label);
    }
    for (size_t i = 0; i < s.never.size(); ++i) {
        if (!s.never[i].match.with.is_object()) return at("never", i, "with") + ": expected an object of line fields";
        if (!s.never[i].before.empty() && !known(s.never[i].before))
            return at("never", i, "before") + ": expected a label of events, got \"" + s.never[i].before + "\"";
    }
    if (s.levels == 0 && s.frames == 0) return "$: expected levels or frames above 0, or the run would not end";
    return {};
}

}  // namespace

std::string LineMatch::text() const {
    std::string out;
    for (const std::string* part : {&service, &kind, &name})
        out += (out.empty() ? "" : "/") + (part->empty() ? "*" : *part);
    if (!with.empty()) out += " " + with.dump();
    return out;
}

pl::JsonResult readScenario(const std::filesystem::path& file, const std::filesystem::path& profileDir, Scenario& out) {
    Scenario read;
    if (pl::JsonResult r = pl::Settings::readFile(file, read); !r) return r;
    const std::string fail = checkReferences(read);
    if (!fail.empty()) return pl::JsonResult::failure(file.string() + ": " + fail);
    const std::filesystem::path named(read.profile);
    const bool shipped = !named.has_parent_path() && !named.has_extension();
    read.profileFile = shipped ? profileDir / (read.profile + ".json") : file.parent_path() / named;
    std::error_code error;
    if (!std::filesystem::is_regular_file(read.profileFile, error))
        return pl::JsonResult::failure(
            file.string() + ": $.profile: expected a shipped profile's name or a file, got \"" + read.profile + "\"");
    out = std::move(read);
    return {};
}

}  // namespace content
