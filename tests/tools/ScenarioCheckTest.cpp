// The scenario checker on a hand-written services log: each kind of expectation holds on the log it
// describes and fails, with where and what was seen, on one that breaks it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tools/ScenarioCheck.h"

namespace {

// The frame number follows from the time at 50 frames a second, so a line at 30 s carries frame
// 1500.
pl::Json::Value checkLine(const char* service, const char* kind, const char* name, double t) {
    return {{"service", service}, {"kind", kind}, {"name", name}, {"t", t}, {"frame", static_cast<int>(t * 50)}};
}

// accept at 1 s, consent request at 3 s, max initialize at 4 s, interstitial shown at 30 s.
std::vector<pl::Json::Value> launchLog() {
    std::vector<pl::Json::Value> log = {
        checkLine("app", "event", "policyAccepted", 1.0),
        checkLine("ump", "call", "requestConsentInfoUpdate", 3.0),
        checkLine("max", "call", "initialize", 4.0),
        checkLine("max", "call", "showInterstitial", 30.0),
    };
    // The only extra field in the log; the cases that set `with` on the last step are decided by
    // it.
    log[3]["format"] = "Interstitial";
    return log;
}

// The kind is left unset, so the step accepts a line of any kind and its messages print * in that
// place. The label is what `between`, `of` and a ban use to refer to the step.
content::ScenarioStep step(const char* label, const char* service, const char* name) {
    content::ScenarioStep s;
    s.label = label;
    s.match.service = service;
    s.match.name = name;
    return s;
}

// The steps stand in the order of the log, so the unchanged scenario passes and whatever fails in
// a case comes from that case's change.
content::Scenario launchScenario() {
    content::Scenario s;
    s.events = {step("accept", "app", "policyAccepted"), step("request", "ump", "requestConsentInfoUpdate"),
                step("init", "max", "initialize"), step("show", "max", "showInterstitial")};
    return s;
}

// `change` is a plain function pointer, so a case's lambda cannot capture anything.
struct Case {
    const char* what;
    void (*change)(content::Scenario&);
    const char* failure;  // a part of the one failure line; null when every expectation holds
};

TEST(ScenarioCheck, EachKindOfExpectationHoldsOrSaysWhatWasSeen) {
    const Case cases[] = {
        {"the order as logged", [](content::Scenario&) {}, nullptr},
        {"a step out of order", [](content::Scenario& s) { std::swap(s.events[1], s.events[2]); },
         "events[2] \"request\" ump/*/requestConsentInfoUpdate: not found after line 3 (t 4.000 s); the last such "
         "line is line 2 (t 3.000 s), earlier"},
        {"a line whose fields differ",
         [](content::Scenario& s) {
             s.events[3].match.with = {{"format", "Rewarded"}};
         },
         "events[3] \"show\" max/*/showInterstitial {\"format\":\"Rewarded\"}: not found after line 3 (t 4.000 s); "
         "seen instead at line 4 (t 30.000 s): {\"service\":\"max\",\"kind\":\"call\",\"name\":\"showInterstitial\""},
        {"a line that is not in the log", [](content::Scenario& s) { s.events[3].match.name = "showRewarded"; },
         "no such line in the log"},
        {"a field that matches",
         [](content::Scenario& s) {
             s.events[3].match.with = {{"format", "Interstitial"}};
         },
         nullptr},
        {"between the steps around it",
         [](content::Scenario& s) {
             // "show" comes after this step in the list, so a step may be bounded by one that is
             // listed later.
             s.events[2].between = {"request", "show"};
         },
         nullptr},
        {"between steps it is not between",
         [](content::Scenario& s) {
             s.events[3].between = {"accept", "init"};
         },
         "expected between \"accept\" at line 1 (t 1.000 s) and \"init\" at line 3 (t 4.000 s), seen at line 4"},
        {"within the window",
         [](content::Scenario& s) {
             // From 3 s to 4 s is exactly 1 s, so the limit itself still counts as within the
             // window.
             s.events[2].of = "request";
             s.events[2].withinSeconds = 1;
         },
         nullptr},
        {"later than the window",
         [](content::Scenario& s) {
             // 30 - 1 = 29 s is over the limit of 5; with no lower limit given, the message starts
             // the window at 0.
             s.events[3].of = "accept";
             s.events[3].withinSeconds = 5;
         },
         "expected 0.000 to 5.000 s after \"accept\", seen 29.000 s after it at line 4"},
        {"sooner than the window",
         [](content::Scenario& s) {
             s.events[2].of = "request";
             s.events[2].atLeastSeconds = 5;
         },
         "seen 1.000 s after it at line 3"},
        {"a ban that holds before its step",
         [](content::Scenario& s) {
             s.never = {{{"max", "", "", pl::Json::Value::object()}, "accept"}};
         },
         nullptr},
        {"a ban broken before its step",
         [](content::Scenario& s) {
             s.never = {{{"max", "", "", pl::Json::Value::object()}, "show"}};
         },
         "never[0] max/*/* before \"show\": seen at line 3 (t 4.000 s)"},
        {"a ban on the whole log",
         [](content::Scenario& s) {
             // With no step named, the ban runs to the end of the log and its message has no
             // "before" part.
             s.never = {{{"", "call", "showInterstitial", pl::Json::Value::object()}, ""}};
         },
         "never[0] */call/showInterstitial: seen at line 4"},
        {"a stored value as expected",
         [](content::Scenario& s) {
             s.prefs = {{"LevelNo", "7"}};
         },
         nullptr},
        {"a stored value that differs",
         [](content::Scenario& s) {
             // Stored values are compared as text, and the message quotes both.
             s.prefs = {{"LevelNo", "6"}};
         },
         "prefs.LevelNo: expected \"6\", stored \"7\""},
        {"a value not stored",
         [](content::Scenario& s) {
             s.prefs = {{"Rated", "1"}};
         },
         "prefs.Rated: expected \"1\", not stored"},
    };
    const std::map<std::string, std::string> prefs = {{"LevelNo", "7"}};
    for (const Case& c : cases) {
        // Built anew for each case, since `change` edits it in place.
        content::Scenario s = launchScenario();
        c.change(s);
        const std::vector<std::string> failures = content::checkScenario(s, launchLog(), prefs);
        if (!c.failure) {
            EXPECT_TRUE(failures.empty()) << c.what << ": " << (failures.empty() ? "" : failures[0]);
            continue;
        }
        // Guards the failures[0] below; a wrong count ends the whole test, so the cases after it
        // do not run.
        ASSERT_EQ(failures.size(), 1u) << c.what;
        EXPECT_NE(failures[0].find(c.failure), std::string::npos) << c.what << ": " << failures[0];
    }
}

// The log has no consent form line, so "form" cannot be found. The search for "request" must then
// go on from "accept", the last step that was found; were the failure to spread, or the ban be
// applied to the max lines, there would be more than one message.
TEST(ScenarioCheck, AMissingStepFailsAloneAndTheStepsAfterItAreStillFound) {
    content::Scenario s = launchScenario();
    s.events.insert(s.events.begin() + 1, step("form", "ump", "loadAndShowConsentFormIfRequired"));
    s.never = {{{"max", "", "", pl::Json::Value::object()}, "form"}};  // its step failed: nothing to hold it to
    const std::vector<std::string> failures = content::checkScenario(s, launchLog(), {});
    ASSERT_EQ(failures.size(), 1u);
    // rfind from position 0 matches only at the start, so this checks how the message begins.
    EXPECT_EQ(failures[0].rfind("events[1] \"form\"", 0), 0u) << failures[0];
}

}  // namespace
