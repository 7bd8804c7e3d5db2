// A scenario's script as launches: each "launch" starts a clock of its own, steps run in time order
// whether given by seconds or by frame, and a step that cannot mean anything is refused with its JSON path.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "tools/Scenario.h"

namespace {

std::vector<std::string> names(const content::ScenarioLaunch& launch) {
    std::vector<std::string> out;
    for (const content::ScriptStep& step : launch.steps) out.push_back(step.name);
    return out;
}

content::ScenarioAction action(const char* what, double at = -1, int frame = 0) {
    content::ScenarioAction a;
    a.action = what;
    a.at = at;
    a.frame = frame;
    return a;
}

/// Reads `text` as a scenario file next to a profile folder holding "default"; the failure, or empty.
std::string readFailure(const std::string& text) {
    const auto dir = pltest::makeTempDir("scenario-script");
    std::ofstream(dir / "default.json") << "{}";
    std::ofstream(dir / "s.json") << text;
    content::Scenario scenario;
    const pl::JsonResult read = content::readScenario(dir / "s.json", dir, scenario);
    std::filesystem::remove_all(dir);
    return read ? std::string() : read.message;
}

TEST(ScenarioScript, StepsFallInTimeOrderOnTheClockOfTheirLaunch) {
    content::Scenario s;
    s.levels = 2;
    s.presses = {{"Settings", 300}};
    s.script = {
        action("online", 8),  action("offline", 3), action("focus", -1, 100),  // 2 s in: before the offline at 3 s
        action("accept", 8),  // the same time as "online": written order
        action("launch", 20), action("press", 1),   action("launch"),         action("punch"),
    };
    s.script[2].awaySeconds = 5;
    s.script[5].button = "Next";
    std::string error;
    const std::vector<content::ScenarioLaunch> launches = content::planLaunches(s, error);
    ASSERT_EQ(error, "");
    ASSERT_EQ(launches.size(), 3u);
    EXPECT_EQ(names(launches[0]),
              (std::vector<std::string>{"levels 2", "script[2] focus", "script[1] offline", "presses Settings@300",
                                        "script[0] online", "script[3] accept"}));
    EXPECT_EQ(launches[0].closeAt, 20);
    EXPECT_EQ(names(launches[1]), std::vector<std::string>{"script[5] press \"Next\""});
    EXPECT_EQ(launches[1].closeAt, -1) << "closed once nothing is left";
    EXPECT_EQ(names(launches[2]), std::vector<std::string>{"script[7] punch"});
    EXPECT_EQ(launches[2].steps[0].at, 0) << "a step without a time is due at once";
}

TEST(ScenarioScript, AStepThatCannotMeanAnythingIsRefusedWithItsJsonPath) {
    const struct {
        const char* script;
        const char* says;
    } cases[] = {
        {R"([{"do": "jump"}])", "$.script[0].do: expected one of"},
        {R"([{"do": "offline", "at": 3, "frame": 10}])", "$.script[0].frame: expected \"at\" or \"frame\", not both"},
        {R"([{"do": "press"}])", "$.script[0].button: expected for \"do\": \"press\""},
        {R"([{"do": "online", "button": "Retry"}])", "$.script[0].button: expected only with \"do\": \"press\""},
        {R"([{"do": "play"}])", "$.script[0].levels: expected for \"do\": \"play\""},
        {R"([{"do": "focus", "at": 2}])", "$.script[0].awaySeconds: expected for \"do\": \"focus\""},
        {R"([{"do": "offline", "at": -1}])", "$.script[0].at: expected"},
        {R"([{"do": "offline", "at": 30}, {"do": "launch", "at": 20}])",
         "$.script[1].at: expected a time after script[0] offline, which would never run"},
    };
    for (const auto& c : cases) {
        const std::string failure = readFailure(std::string(R"({"script": )") + c.script + "}");
        EXPECT_NE(failure.find(c.says), std::string::npos) << c.script << "\n" << failure;
    }
    EXPECT_EQ(readFailure(R"({"script": [{"do": "online", "at": 8}], "timeLimit": 60})"), "")
        << "a script alone ends the run";
}

}  // namespace
