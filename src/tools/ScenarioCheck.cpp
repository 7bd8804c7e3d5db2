/*
 * Replays a scenario's ordered steps over the log records, then judges time windows, bans and
 * stored values against the same run. The steps come first because they fill `found`, one slot per
 * step holding the index of the log line it matched; the window and ban checks read those slots to
 * turn step labels into positions. The checks append held and failed outcomes alike to one list,
 * and checkScenario reduces that list to the texts of the failed ones. Nothing is kept between
 * calls.
 */
#include "tools/ScenarioCheck.h"

#include <cstdio>
#include <optional>
#include <utility>

namespace content {
namespace {

// Subtracting two such times as doubles can miss a limit by a tiny fraction. With a limit of 2 s,
// a gap of 2.0000001 still passes while 2.001 does not.
constexpr double kLogClockSlack = 0.0005;  // the log's times have three decimals

// An empty service, kind or name in the match accepts any line, even one without that field; a
// non-empty one needs a string field that is exactly equal. Every `with` field must be present
// with an equal JSON value, and further fields of the line are ignored.
bool matches(const LineMatch& m, const pl::Json::Value& line) {
    const auto same = [&line](const char* key, const std::string& want) {
        return want.empty() || (line.contains(key) && line[key].is_string() && line[key] == want);
    };
    if (!same("service", m.service) || !same("kind", m.kind) || !same("name", m.name)) return false;
    for (const auto& [key, want] : m.with.items())
        if (!line.contains(key) || line[key] != want) return false;
    return true;
}

// A record without `t` reads as 0.000 here, as it does in the gap arithmetic of checkWindows.
std::string seconds(const pl::Json::Value& line) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", line.value("t", 0.0));
    return text;
}

/// "line N (t S s)", 1-based as an editor shows the file.
std::string where(const std::vector<pl::Json::Value>& log, size_t i) {
    return "line " + std::to_string(i + 1) + " (t " + seconds(log[i]) + " s)";
}

// The report cuts this text apart again: expectationName relies on the first space and the quotes
// round the label, expectationMark on the brackets. A change of format here has to be carried over
// there.
std::string stepName(const Scenario& s, size_t i) {
    const ScenarioStep& step = s.events[i];
    return "events[" + std::to_string(i) + "]" + (step.label.empty() ? "" : " \"" + step.label + "\"") + " " +
           step.match.text();
}

/// The line of the step labelled `label`, when it was found.
std::optional<size_t> lineOf(const Scenario& s, const std::vector<std::optional<size_t>>& found,
                             const std::string& label) {
    // The first step with the label wins when labels repeat. An empty result means either that no
    // step has the label or that its step was not found; callers treat both alike.
    for (size_t i = 0; i < s.events.size(); ++i)
        if (s.events[i].label == label) return found[i];
    return std::nullopt;
}

/// What was seen instead of a step's line: a line after `from` that differs only in the step's `with`
/// fields, else the last full match before `from`, else that there is none.
std::string notFound(const std::vector<pl::Json::Value>& log, const LineMatch& m, size_t from,
                     std::optional<size_t>& seenInstead) {
    // `from` is the first line that was searched, so the line before it is the one the last found
    // step matched; zero means no step has been found yet.
    const std::string head = "not found after " + (from ? where(log, from - 1) : std::string("the start"));
    // With its `with` fields emptied, the match compares only service, kind and name. The full
    // match has already failed on all lines from `from` on, so a hit here must differ in those
    // fields. When `with` was empty to begin with, the looser search would repeat the failed one
    // and is skipped.
    LineMatch named = m;
    named.with = pl::Json::Value::object();
    if (!m.with.empty())
        for (size_t i = from; i < log.size(); ++i)
            if (matches(named, log[i])) {
                seenInstead = i;
                return head + "; seen instead at " + where(log, i) + ": " + log[i].dump();
            }
    // The test comes before the decrement, so the unsigned index runs from `from` - 1 down to 0
    // without wrapping, and not at all when `from` is 0.
    for (size_t i = from; i-- > 0;)
        if (matches(m, log[i])) return head + "; the last such line is " + where(log, i) + ", earlier";
    return head + "; no such line in the log";
}

using Outcomes = std::vector<ScenarioOutcome>;

ScenarioOutcome outcome(ScenarioOutcome::Kind kind, std::string expectation, bool held, std::optional<size_t> line,
                        std::string detail) {
    return {kind, std::move(expectation), held, line, std::move(detail), std::nullopt};
}

// Greedy search: a step takes the earliest matching line at or after `from`. `found` must arrive
// with one empty slot per step, since a filled slot would end the inner loop at once.
void checkSteps(const Scenario& s, const std::vector<pl::Json::Value>& log, std::vector<std::optional<size_t>>& found,
                Outcomes& out) {
    size_t from = 0;
    for (size_t i = 0; i < s.events.size(); ++i) {
        for (size_t l = from; l < log.size() && !found[i]; ++l)
            if (matches(s.events[i].match, log[l])) found[i] = l;
        if (!found[i]) {
            const std::optional<size_t> after = from ? std::optional<size_t>(from - 1) : std::nullopt;
            std::optional<size_t> seen;
            std::string detail = notFound(log, s.events[i].match, from, seen);
            out.push_back(outcome(ScenarioOutcome::Kind::Step, stepName(s, i), false, after, std::move(detail)));
            out.back().seenInstead = seen;
            continue;  // the steps after it are looked for after the last one found
        }
        out.push_back(
            outcome(ScenarioOutcome::Kind::Step, stepName(s, i), true, found[i], "at " + where(log, *found[i])));
        // A line serves one step only: after a match at index 4 the search goes on at 5, so two
        // identical steps need two lines.
        from = *found[i] + 1;
    }
}

void checkWindows(const Scenario& s, const std::vector<pl::Json::Value>& log,
                  const std::vector<std::optional<size_t>>& found, Outcomes& out) {
    for (size_t i = 0; i < s.events.size(); ++i) {
        const ScenarioStep& step = s.events[i];
        // A step without a line has already failed in checkSteps, so its windows give no outcome
        // of their own.
        if (!found[i]) continue;
        const size_t line = *found[i];
        if (step.between.size() == 2) {
            const auto after = lineOf(s, found, step.between[0]), before = lineOf(s, found, step.between[1]);
            if (after && before) {
                // Strict and by position in the log, not by time, so records with equal times
                // still have an order.
                const bool held = *after < line && line < *before;
                out.push_back(outcome(ScenarioOutcome::Kind::Window, stepName(s, i), held, line,
                                      std::string(held ? "" : "expected ") + "between \"" + step.between[0] + "\" at " +
                                          where(log, *after) + " and \"" + step.between[1] + "\" at " +
                                          where(log, *before) + ", seen at " + where(log, line)));
            }
        }
        if (const auto of = step.of.empty() ? std::nullopt : lineOf(s, found, step.of)) {
            // Negative when the other step's line has the later time; that counts as early even
            // with a minimum of 0, once it exceeds the slack.
            const double gap = log[line].value("t", 0.0) - log[*of].value("t", 0.0);
            // A limit of zero or less means no upper bound; the 3600 below then only fills the
            // text. With 1 to 3 s allowed, a gap of 3.0004 holds, 3.001 is late and 0.999 is
            // early.
            const bool late = step.withinSeconds > 0 && gap > step.withinSeconds + kLogClockSlack;
            const bool early = gap < step.atLeastSeconds - kLogClockSlack;
            char text[200];
            std::snprintf(text, sizeof text, "expected %.3f to %.3f s after \"%s\", seen %.3f s after it at ",
                          step.atLeastSeconds, step.withinSeconds > 0 ? step.withinSeconds : 3600.0, step.of.c_str(),
                          gap);
            const bool held = !late && !early;
            out.push_back(
                outcome(ScenarioOutcome::Kind::Window, stepName(s, i), held, line,
                        (held ? std::string(text).substr(std::string("expected ").size()) : text) + where(log, line)));
        }
    }
}

void checkBans(const Scenario& s, const std::vector<pl::Json::Value>& log,
               const std::vector<std::optional<size_t>>& found, Outcomes& out) {
    for (size_t i = 0; i < s.never.size(); ++i) {
        const ScenarioBan& ban = s.never[i];
        const std::optional<size_t> until =
            ban.before.empty() ? std::optional<size_t>(log.size()) : lineOf(s, found, ban.before);
        if (!until) continue;  // its step already failed
        const std::string name = "never[" + std::to_string(i) + "] " + ban.match.text() +
                                 (ban.before.empty() ? "" : " before \"" + ban.before + "\"");
        std::optional<size_t> seen;
        for (size_t l = 0; l < *until && !seen; ++l)
            if (matches(ban.match, log[l])) seen = l;
        // Only the first offending line is reported. A held ban without `before` must carry no
        // line, because `until` is then the log's size, which is no valid index.
        if (seen)
            out.push_back(outcome(ScenarioOutcome::Kind::Never, name, false, seen,
                                  "seen at " + where(log, *seen) + ": " + log[*seen].dump()));
        else
            out.push_back(outcome(ScenarioOutcome::Kind::Never, name, true, ban.before.empty() ? std::nullopt : until,
                                  "not seen"));
    }
}

// Values are compared as text, so "1" and "01" differ. Stored keys that the scenario doesn't list
// are ignored.
void checkPrefs(const Scenario& s, const std::map<std::string, std::string>& prefs, Outcomes& out) {
    for (const auto& [key, want] : s.prefs) {
        const auto stored = prefs.find(key);
        const std::string expected = "expected \"" + want + "\", ";
        if (stored == prefs.end())
            out.push_back(outcome(ScenarioOutcome::Kind::Stored, "prefs." + key, false, {}, expected + "not stored"));
        else
            out.push_back(
                outcome(ScenarioOutcome::Kind::Stored, "prefs." + key, stored->second == want, {},
                        (stored->second == want ? std::string() : expected) + "stored \"" + stored->second + "\""));
    }
}

}  // namespace

std::vector<ScenarioOutcome> scenarioOutcomes(const Scenario& s, const std::vector<pl::Json::Value>& log,
                                              const std::map<std::string, std::string>& prefs) {
    Outcomes out;
    std::vector<std::optional<size_t>> found(s.events.size());
    checkSteps(s, log, found, out);
    checkWindows(s, log, found, out);
    checkBans(s, log, found, out);
    checkPrefs(s, prefs, out);
    return out;
}

// An empty result means that every expectation held.
std::vector<std::string> checkScenario(const Scenario& s, const std::vector<pl::Json::Value>& log,
                                       const std::map<std::string, std::string>& prefs) {
    std::vector<std::string> failures;
    for (const ScenarioOutcome& o : scenarioOutcomes(s, log, prefs))
        if (!o.held) failures.push_back(o.failureText());
    return failures;
}

}  // namespace content
