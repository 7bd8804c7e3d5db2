// --scenario end to end: a shipped scenario with one expectation made wrong fails with exit 1 and a line
// saying what was seen instead; a scenario file that is not one is refused with exit 2, naming where.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/ScenarioRun.h"
#include "platform/core/Application.h"
#include "support/EngineFixture.h"

namespace {

// The second step is wrong on purpose while the steps around it are right, so the test covers both
// the wording of a failure and what happens to the other checks after it.
TEST(ScenarioRun, OneWrongExpectationFailsWithExitOneAndSaysWhatWasSeen) {
    const auto dir = pltest::makeTempDir("scenario");
    // Outside the EEA no consent form is shown; the scenario claims one is, and that consent was refused.
    const auto file = pltest::writeFile(dir, "wrong.json", R"({
      "profile": "default", "seed": 1, "levels": 1,
      "events": [
        {"label": "accept", "service": "app", "name": "policyAccepted"},
        {"service": "max", "kind": "call", "name": "setHasUserConsent", "with": {"value": false}},
        {"service": "max", "kind": "call", "name": "initialize"}
      ],
      "prefs": {"PrivacyPolicy": "1"}
    })");
    // The scenario runs inside the test process, so its stderr has to be captured. Capturing must
    // start before the run and be collected before another capture begins, because GoogleTest
    // allows one at a time.
    testing::internal::CaptureStderr();
    const int code = app::runScenario(file);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1);
    EXPECT_NE(err.find(file.string() + ": events[1] max/call/setHasUserConsent {\"value\":false}: not found after "
                                       "line 1 (t 1.320 s); seen instead at line 19 (t 3.620 s): "
                                       "{\"service\":\"max\",\"kind\":\"call\",\"name\":\"setHasUserConsent\","
                                       "\"value\":true,"),
              std::string::npos)
        << err;
    // A missed step does not use up the log: the initialize call after it is still looked for and
    // found.
    EXPECT_EQ(err.find("events[2]"), std::string::npos) << "the steps after it still hold\n" << err;
    // The expected prefs are checked even though a step failed, and they match, so they add no
    // line.
    EXPECT_EQ(err.find("prefs"), std::string::npos) << err;
}

// Expects two separate failures from one run. The press at 2 s finds no button, which is reported
// but does not end the run; the limit of 14 s then does.
TEST(ScenarioRun, ARunStuckBehindThePopupEndsAtItsTimeLimitWithAFailureLine) {
    const auto dir = pltest::makeTempDir("scenario");
    // Offline for good: the no-internet popup stops the launch before the bot has won a level.
    const auto file = pltest::writeFile(dir, "stuck.json", R"({
      "profile": "offline-at-launch", "seed": 1, "levels": 2, "timeLimit": 14,
      "script": [{"do": "press", "button": "NoSuchButton", "at": 2}]
    })");
    testing::internal::CaptureStderr();
    const int code = app::runScenario(file);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1);
    EXPECT_NE(err.find(file.string() + ": script[0] press \"NoSuchButton\": no button of that name takes presses at t "
                                       "2.000 s"),
              std::string::npos)
        << err;
    // The run is cut off with 0 of the 2 levels won. The line names the launch and the progress
    // reached, so a stuck run can be told from a wrong expectation.
    EXPECT_NE(err.find(file.string() + ": timeLimit: launch 1 stopped after 14.000 s with levels 2 at 0 of its levels"),
              std::string::npos)
        << err;
}

// The two punches differ only in their time, so the failure of the first comes from the empty
// scene and not from the step itself.
TEST(ScenarioRun, OnePunchWinsTheFirstLevelAndOneWithNothingInViewIsAFailure) {
    const auto dir = pltest::makeTempDir("scenario");
    // At 2 s the launch scene shows; by 9.5 s the first level, won by one punch, has started.
    const auto file = pltest::writeFile(dir, "punch.json", R"({
      "frames": 700,
      "script": [{"do": "accept"}, {"do": "punch", "at": 2}, {"do": "punch", "at": 9.5}],
      "events": [{"service": "appmetrica", "name": "GameData", "with": {"params": "{\"LVL_0\":\"Complete\"}"}}]
    })");
    testing::internal::CaptureStderr();
    const int code = app::runScenario(file);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1);
    // An exact match, not a search: the accept, the second punch and the GameData event must all
    // have succeeded, since a failure of theirs would add a line.
    EXPECT_EQ(err, file.string() + ": script[1] punch: nothing to punch at t 2.000 s\n");
}

// Each row breaks one rule of the format and gives the start of the message, with the JSON path to
// the fault. Some rows are valid JSON of the right types and fail on meaning: "of" names a label
// that exists but comes later, and 3000000000 does not fit an int, whose largest value is
// 2147483647.
TEST(ScenarioRun, ABadScenarioFileIsRefusedWithItsJsonPath) {
    const auto dir = pltest::makeTempDir("scenario");
    const struct {
        const char* text;
        const char* says;
    } cases[] = {
        {R"({"levels": 1, "events": [{"servce": "max"}]})", "$.events[0].servce: unknown key"},
        {R"({"levels": "two"})", "$.levels: expected"},
        {R"({"events": [{"service": "max"}]})", "$: expected levels or frames above 0"},
        {R"({"levels": 1, "profile": "no-such-phone"})", "$.profile: expected a shipped profile's name or a file"},
        {R"({"levels": 1, "events": [{"label": "a"}, {"between": ["a", "b"]}]})",
         "$.events[1].between: expected a label of events, got \"b\""},
        {R"({"levels": 1, "events": [{"withinSeconds": 2, "of": "later"}, {"label": "later"}]})",
         "$.events[0].of: expected the label of an earlier step, got \"later\""},
        {R"({"levels": 1, "never": [{"service": "max", "before": "nowhere"}]})",
         "$.never[0].before: expected a label of events"},
        {R"({"levels": 1, "events": [{"label": "a"}, {"label": "a"}]})", "label \"a\" used twice"},
        {R"({"levels": 1, "profile": 7})",
         "$.profile: expected a profile's name or file, or an object of profile sections, got 7"},
        {R"({"levels": 1, "profile": {"consent": {"regoin": "EEA"}}})", "$.profile.consent.regoin: unknown key"},
        {R"({"levels": 1, "profile": {"firebase": {"latency": -1}}})",
         "$.profile.firebase.latency: expected a number of seconds >= 0"},
        {R"({"levels": 1, "state": "no-such-state"})",
         "$.state: expected the name of a state in states/ or a file, got \"no-such-state\""},
        {R"({"levels": 1, "state": {"LevelNo": true}})",
         "$.state.LevelNo: expected an int (5), a float (0.5) or a string (\"5\") to store, got boolean"},
        {R"({"levels": 1, "state": {"LevelNo": 3000000000}})", "$.state.LevelNo: expected an int (5)"},
        {R"({"levels": 1, "state": {"": 1}})", "$.state: expected keys that are not empty"},
        {R"({"frames": 1, "scene": "menu"})", "$.scene: expected one of"},
        {R"({"levels": 1, "scene": "adtest"})", "$.levels: expected 0 on the ad test panel"},
    };
    for (const auto& c : cases) {
        // The same file is overwritten for each row, so the rows share one path and leave nothing
        // for the next.
        const auto file = pltest::writeFile(dir, "bad.json", c.text);
        testing::internal::CaptureStderr();
        const int code = app::runScenario(file);
        const std::string err = testing::internal::GetCapturedStderr();
        // 2 means the scenario was refused, as opposed to the 1 of a scenario that ran and failed.
        EXPECT_EQ(code, 2) << c.text;
        // The message must begin with the scenario's path; the row's own text is searched for
        // after it because some rows give only its beginning.
        EXPECT_EQ(err.rfind(file.string() + ": ", 0), 0u) << err;
        EXPECT_NE(err.find(c.says), std::string::npos) << c.text << "\n" << err;
        // Counting newlines shows that one fault gives one line, with no follow-up errors after
        // the first.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "one line\n" << err;
    }
}

// A state given by name is looked up in the states folder beside the scenario, so "level-5" leads
// to states/level-5.json. The scenario itself is correct here; the fault is in the file it names.
TEST(ScenarioRun, AStateFileWithAWrongValueIsRefusedNamingThatFile) {
    const auto dir = pltest::makeTempDir("scenario");
    std::filesystem::create_directory(dir / "states");
    const auto state = pltest::writeFile(dir / "states", "level-5.json", R"({"PrivacyPolicy": 1, "LevelNo": [5]})");
    const auto file = pltest::writeFile(dir, "returning.json", R"({"levels": 1, "state": "level-5"})");
    testing::internal::CaptureStderr();
    EXPECT_EQ(app::runScenario(file), 2);
    const std::string err = testing::internal::GetCapturedStderr();
    // The path is $.LevelNo, counted from the root of the state file. The same mistake written
    // inside the scenario would be reported as $.state.LevelNo under the scenario's name.
    EXPECT_EQ(err.rfind(state.string() + ": $.LevelNo: expected an int (5)", 0), 0u) << err;
    std::filesystem::remove_all(dir);
}

}  // namespace
