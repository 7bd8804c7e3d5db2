/*
 * Checks the reader of lab files: one complete file must come out with its fields filled in, and a
 * table of faulty ones must each give a single precise message. The good lab lies beside this
 * source file, while the bad ones are written as lab.json into a temporary folder that exists only
 * for the length of a test. Remote answers may be named, written inline or kept in a file of their
 * own, and the message has to point to whichever place holds the fault.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "content/tools/lab/LabFile.h"
#include "platform/core/Application.h"

namespace {

// Built from the path the compiler saw for this source, so the data folder has to stay next to it
// and the source tree must be present when the test runs.
const std::filesystem::path kTiny = std::filesystem::path(__FILE__).parent_path() / "data" / "tiny.json";

class LabFileTest : public testing::Test {
protected:
    // The process id keeps test processes running at the same time from writing over each other's
    // lab.json.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("lab-file-test-" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    pl::JsonResult readText(const std::string& text, content::Lab& lab) {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before readLab opens it.
        std::ofstream(dir / "lab.json") << text;
        return content::readLab(dir / "lab.json", pl::Application::assetDirectory(), lab);
    }
};

TEST_F(LabFileTest, TheTestLabReadsWithItsProfilesAndAnswers) {
    content::Lab lab;
    const pl::JsonResult r = content::readLab(kTiny, pl::Application::assetDirectory(), lab);
    // The result converts to true on success; stopping here keeps the indexing below away from
    // empty lists.
    ASSERT_TRUE(r) << r.message;
    EXPECT_EQ(lab.name, "tiny");
    ASSERT_EQ(lab.configurations.size(), 2u);
    EXPECT_EQ(lab.configurations[1].name, "delay-10");
    ASSERT_EQ(lab.population.size(), 2u);
    EXPECT_EQ(lab.population[1].name, "eea-accept-all");
    // The profile's consent region has to arrive as the enum value, deep inside the device
    // description, not merely as part of the profile's name.
    EXPECT_EQ(lab.population[1].device.services.consent.region, pl::ConsentRegion::Eea);
    EXPECT_EQ(lab.entries.sessions.levels.model, "uniform");
    EXPECT_EQ(lab.entries.sessions.levels.value, -1) << "the default's fixed value does not linger";
}

// Each bad file is one message naming the file at fault, the JSON path and what was expected.
TEST_F(LabFileTest, ABadLabFileIsOneMessageWithFilePathAndExpectation) {
    // The smallest valid content, without its outer braces, so a case can add one faulty key: "{"
    // + base + ", "player": 3}" is a good lab except for player.
    const std::string base = R"("configurations": [{"name": "a", "remote": "default"}], "population": [{"profile": "default"}])";
    const struct {
        std::string text;
        // A part of the message, not all of it. Many entries end at "expected", which fixes the
        // file, the path and the kind of complaint but leaves the wording after it free.
        std::string says;
    } cases[] = {
        {"{" + base + R"(, "player": 3})", "lab.json: $.player: unknown key"},
        {R"({"configurations": [{"name": "a"}], "population": [{"profile": "default", "weight": -1}]})",
         "lab.json: $.population[0].weight: expected"},
        {R"({"configurations": [{"name": "a", "remote": "no-such-answer"}], "population": [{"profile": "default"}]})",
         "lab.json: $.configurations[0].remote: expected a remote answer's name under assets/remote/ or a file, got \"no-such-answer\""},
        {R"({"configurations": [{"name": "a", "remote": {"AdsSettings": {"NextInterstitalDelay": 15}}}], "population": [{"profile": "default"}]})",
         "lab.json: $.configurations[0].remote.AdsSettings.NextInterstitalDelay: unknown key"},
        {R"({"configurations": [{"name": "a", "remote": {"AdTimer": "{\"AdTimer\": [{\"lvl\": \"one\"}]}"}}], "population": [{"profile": "default"}]})",
         "lab.json: $.configurations[0].remote.AdTimer.AdTimer[0].lvl: expected"},
        {R"({"configurations": [{"name": "a"}, {"name": "a"}], "population": [{"profile": "default"}]})",
         "lab.json: $.configurations[1].name: expected a name not used before"},
        {R"({"configurations": [], "population": [{"profile": "default"}]})",
         "lab.json: $.configurations: expected at least one configuration"},
        {"{" + base + R"(, "sessions": {"levels": {"model": "geometric", "value": 3}}})",
         "lab.json: $.sessions.levels.value: expected only with"},
        {"{" + base + R"(, "sessions": {"levels": {"model": "uniform", "min": 5, "max": 2}}})",
         "lab.json: $.sessions.levels.max: expected at least min"},
        {R"({"configurations": [{"name": "a"}], "population": [{"profile": "default", "weight": 0}]})",
         "lab.json: $.population: expected a weight above 0"},
        {R"({"configurations": [{"name": "a"}], "population": [{"profile": {"consent": {"regoin": "EEA"}}, "name": "x"}]})",
         "lab.json: $.population[0].profile.consent.regoin: unknown key"},
        {R"({"configurations": [{"name": "a"}], "population": [{"profile": "default", "state": {"LevelNo": [1]}}]})",
         "lab.json: $.population[0].state.LevelNo: expected"},
    };
    for (const auto& c : cases) {
        // A fresh lab for each case, so nothing read from one bad file can affect the next.
        content::Lab lab;
        const pl::JsonResult r = readText(c.text, lab);
        ASSERT_FALSE(r) << c.text;
        EXPECT_NE(r.message.find(c.says), std::string::npos) << r.message;
        // Only the first fault may be reported, on one line.
        EXPECT_EQ(r.message.find('\n'), std::string::npos) << r.message;
    }
}

TEST_F(LabFileTest, ARemoteAnswerFileThatDoesNotReadIsNamedAsTheFileAtFault) {
    // The outer file is valid JSON; the fault is in the string under AdsSettings, which should
    // itself hold JSON text. This separates a file that cannot be parsed from a record that
    // cannot.
    std::ofstream(dir / "broken.json") << R"({"AdsSettings": "{not json"})";
    content::Lab lab;
    // The bare name "broken.json" is looked up next to lab.json, as the full path expected in the
    // message shows.
    const pl::JsonResult r = readText(R"({"configurations": [{"name": "a", "remote": "broken.json"}],
        "population": [{"profile": "default"}]})", lab);
    ASSERT_FALSE(r);
    // Searching backwards from position 0 can only match at the start, so the message must open
    // with broken.json's path and not with that of the lab that refers to it.
    EXPECT_EQ(r.message.rfind((dir / "broken.json").string() + ": $.AdsSettings: expected the JSON text of a record", 0), 0u)
        << r.message;
}

}  // namespace
