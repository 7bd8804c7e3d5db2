/*
 * Compares a finished run's log and stored values with what a scenario expects. checkScenario
 * first assigns each expected step a log line, going forward through the log, and the resulting
 * table of line indexes then serves the time windows and the bans. Failures are collected instead
 * of stopping at the first, so an empty result means all expectations held. A step that was not
 * found is reported once, and checks that depend on its line are skipped.
 */
#include "content/tools/ScenarioCheck.h"

#include <cstdio>
#include <optional>

namespace content {
namespace {

// Half of the last decimal absorbs floating-point error in a difference: for a bound of 2 s a gap
// of 2.0000001 passes, while 2.001 is still late.
constexpr double kClockSlack = 0.0005;  // the log's times have three decimals

bool matches(const LineMatch& m, const pl::Json::Value& line) {
    const auto same = [&line](const char* key, const std::string& want) {
        // An empty part accepts any line, even one without the key. A given part needs a string
        // value equal to it.
        return want.empty() || (line.contains(key) && line[key].is_string() && line[key] == want);
    };
    if (!same("service", m.service) || !same("kind", m.kind) || !same("name", m.name)) return false;
    // Each key must be present with an equal value; further keys of the line are ignored.
    for (const auto& [key, want] : m.with.items())
        if (!line.contains(key) || line[key] != want) return false;
    return true;
}

std::string seconds(const pl::Json::Value& line) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", line.value("t", 0.0));
    return text;
}

/// "line N (t S s)", 1-based as an editor shows the file.
std::string where(const std::vector<pl::Json::Value>& log, size_t i) {
    return "line " + std::to_string(i + 1) + " (t " + seconds(log[i]) + " s)";
}

std::string stepName(const Scenario& s, size_t i) {
    const ScenarioStep& step = s.events[i];
    return "events[" + std::to_string(i) + "]" + (step.label.empty() ? "" : " \"" + step.label + "\"") + " " +
           step.match.text();
}

/// The line of the step labelled `label`, when it was found.
std::optional<size_t> lineOf(const Scenario& s, const std::vector<std::optional<size_t>>& found,
                             const std::string& label) {
    // The first step with the label counts, which is enough because checkReferences refuses
    // duplicates. The result is also empty when the step exists but has no line.
    for (size_t i = 0; i < s.events.size(); ++i)
        if (s.events[i].label == label) return found[i];
    return std::nullopt;
}

/// What was seen instead of a step's line: a line after `from` that differs only in the step's `with`
/// fields, else the last full match before `from`, else that there is none.
std::string notFound(const std::vector<pl::Json::Value>& log, const LineMatch& m, size_t from) {
    // `from` is one past the line of the last step found, so from - 1 is that line, and 0 means no
    // step has been found yet.
    const std::string head = "not found after " + (from ? where(log, from - 1) : std::string("the start"));
    LineMatch named = m;
    named.with = pl::Json::Value::object();
    // Without `with` fields the looser match equals the full one, which has already failed on
    // these lines.
    if (!m.with.empty())
        for (size_t i = from; i < log.size(); ++i)
            if (matches(named, log[i])) return head + "; seen instead at " + where(log, i) + ": " + log[i].dump();
    // Counts down from from - 1 to 0, testing before the decrement so that the unsigned index does
    // not wrap inside the loop. The nearest earlier match is found first.
    for (size_t i = from; i-- > 0;)
        if (matches(m, log[i])) return head + "; the last such line is " + where(log, i) + ", earlier";
    return head + "; no such line in the log";
}

void checkWindows(const Scenario& s, const std::vector<pl::Json::Value>& log,
                  const std::vector<std::optional<size_t>>& found, std::vector<std::string>& failures) {
    for (size_t i = 0; i < s.events.size(); ++i) {
        const ScenarioStep& step = s.events[i];
        if (!found[i]) continue;
        const size_t line = *found[i];
        if (step.between.size() == 2) {
            const auto after = lineOf(s, found, step.between[0]), before = lineOf(s, found, step.between[1]);
            // Both bounds are strict and compare line positions, not times. If either neighbour
            // was not found, that step's own failure is the report.
            if (after && before && !(*after < line && line < *before))
                failures.push_back(stepName(s, i) + ": expected between \"" + step.between[0] + "\" at " +
                                   where(log, *after) + " and \"" + step.between[1] + "\" at " + where(log, *before) +
                                   ", seen at " + where(log, line));
        }
        if (const auto of = step.of.empty() ? std::nullopt : lineOf(s, found, step.of)) {
            const double gap = log[line].value("t", 0.0) - log[*of].value("t", 0.0);
            const bool late = step.withinSeconds > 0 && gap > step.withinSeconds + kClockSlack;
            const bool early = gap < step.atLeastSeconds - kClockSlack;
            if (late || early) {
                char text[200];
                // With no upper bound the message shows 3600, the largest value the scenario's
                // fields accept.
                std::snprintf(text, sizeof text, ": expected %.3f to %.3f s after \"%s\", seen %.3f s after it at ",
                              step.atLeastSeconds, step.withinSeconds > 0 ? step.withinSeconds : 3600.0,
                              step.of.c_str(), gap);
                failures.push_back(stepName(s, i) + text + where(log, line));
            }
        }
    }
}

}  // namespace

std::vector<std::string> checkScenario(const Scenario& s, const std::vector<pl::Json::Value>& log,
                                       const std::map<std::string, std::string>& prefs) {
    std::vector<std::string> failures;
    std::vector<std::optional<size_t>> found(s.events.size());
    size_t from = 0;
    for (size_t i = 0; i < s.events.size(); ++i) {
        // Takes the first match and never goes back to try a later one, so a loosely described
        // step can claim a line meant for a stricter one after it.
        for (size_t l = from; l < log.size() && !found[i]; ++l)
            if (matches(s.events[i].match, log[l])) found[i] = l;
        if (!found[i]) {
            failures.push_back(stepName(s, i) + ": " + notFound(log, s.events[i].match, from));
            continue;  // the steps after it are looked for after the last one found
        }
        // One line cannot serve two steps: two identical steps need two matching lines.
        from = *found[i] + 1;
    }
    // Runs after the whole search because "between" may name a step later in the list.
    checkWindows(s, log, found, failures);

    for (size_t i = 0; i < s.never.size(); ++i) {
        const ScenarioBan& ban = s.never[i];
        // The end is exclusive: without `before` the whole log is searched, else the lines ahead
        // of that step's line.
        const std::optional<size_t> until =
            ban.before.empty() ? std::optional<size_t>(log.size()) : lineOf(s, found, ban.before);
        if (!until) continue;  // its step already failed
        for (size_t l = 0; l < *until; ++l)
            if (matches(ban.match, log[l])) {
                failures.push_back("never[" + std::to_string(i) + "] " + ban.match.text() +
                                   (ban.before.empty() ? "" : " before \"" + ban.before + "\"") + ": seen at " +
                                   where(log, l) + ": " + log[l].dump());
                // Only the first offending line is reported for each ban.
                break;
            }
    }
    // Values are compared as text, so "1" and "1.0" differ. Stored keys the scenario does not list
    // are ignored.
    for (const auto& [key, want] : s.prefs) {
        const auto stored = prefs.find(key);
        if (stored == prefs.end())
            failures.push_back("prefs." + key + ": expected \"" + want + "\", not stored");
        else if (stored->second != want)
            failures.push_back("prefs." + key + ": expected \"" + want + "\", stored \"" + stored->second + "\"");
    }
    return failures;
}

}  // namespace content
