// --scenario with --report: the page is written even when an expectation fails (the runner's lines on stderr
// stay as they are), and a report path that cannot be written is refused before anything runs, with exit 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/ScenarioRun.h"
#include "support/EngineFixture.h"

namespace {

// Both tests hand this scenario to runScenario with a report path, then compare the exit code,
// stderr and the page. Its second step expects consent to be passed on as false, which the default
// profile's run does not do, so a run that takes place ends with 1. That makes the 2 of the
// refused path distinct from a failed run.
const char* const kWrongConsent = R"({
  "profile": "default", "seed": 1, "levels": 1,
  "events": [
    {"label": "accept", "service": "app", "name": "policyAccepted"},
    {"label": "refused", "service": "max", "kind": "call", "name": "setHasUserConsent", "with": {"value": false}}
  ]
})";

TEST(ScenarioReportRun, AFailedRunStillWritesItsReportAndItsFailureLines) {
    const auto dir = pltest::makeTempDir("scenario-report");
    const auto file = pltest::writeFile(dir, "wrong.json", kWrongConsent);
    testing::internal::CaptureStderr();
    const int code = app::runScenario(file, dir / "report.html");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1);
    // Steps count from zero, so events[1] is the second one, followed by its label and its
    // service/kind/name.
    EXPECT_NE(err.find(file.string() + ": events[1] \"refused\" max/call/setHasUserConsent"), std::string::npos) << err;
    std::stringstream page;
    page << std::ifstream(dir / "report.html").rdbuf();
    EXPECT_NE(page.str().find("FAILED: 1 of 2 expectations failed"), std::string::npos);
    // The page escapes the label's quotes as &quot;, while the stderr line above keeps them plain.
    EXPECT_NE(page.str().find("\xE2\x9C\x97 events[1] &quot;refused&quot;"), std::string::npos);
    EXPECT_NE(page.str().find("<div class=\"lane-title\">MAX Interstitial</div>"), std::string::npos);
}

TEST(ScenarioReportRun, AReportPathThatCannotBeWrittenIsRefusedBeforeTheRun) {
    const auto dir = pltest::makeTempDir("scenario-report");
    const auto file = pltest::writeFile(dir, "wrong.json", kWrongConsent);
    const auto report = dir / "no-such-folder" / "report.html";
    testing::internal::CaptureStderr();
    const int code = app::runScenario(file, report);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 2);
    // The whole of stderr is compared: had the scenario run, its failure line for events[1] would
    // stand here too.
    EXPECT_EQ(err, "--report: " + report.string() +
                       ": no such folder for the report: " + report.parent_path().string() + "\n");
}

}  // namespace
