#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/anim/AnimationModule.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/input/InputModule.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/store/Prefs.h"
#include "platform/ui/UiModule.h"
#include "support/EngineFixture.h"
#include "tools/ValidateLevels.h"

namespace {

// The game's modules on an engine, taken off again when the holder goes.
struct Modules {
    explicit Modules(pl::Engine& e) : engine(e) {
        engine.addModule(&input);
        ui.attach(engine, nullptr);
        engine.addModule(&animation);
        pl::PhysicsWorld::instance();
    }
    ~Modules() {
        engine.unloadAll();
        ui.detach(engine, nullptr);
        engine.removeModule(&animation);
        engine.removeModule(&input);
    }
    pl::Engine& engine;
    pl::InputModule input;
    pl::UiModule ui;
    pl::AnimationModule animation;
};

std::string level(const std::string& walls) {
    return R"({"name": "t", "camera": {"position": [0, 2.6, -5.5], "rotation": [12, 0, 0]},
      "characters": [{"pose": {"position": [0, 0, 2.5], "rotation": [0, 180, 0]}}],
      "decorations": [{"kind": "ground", "pose": {"position": [0, -0.1, 8]}, "scale": [30, 0.2, 40]})" +
           walls + "]}";
}

std::string readAll(std::FILE* f) {
    std::rewind(f);
    std::string text;
    for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
    return text;
}

// A fresh asset folder with the shipped scenes and an empty levels folder.
std::filesystem::path assetFolder() {
    const auto dir = pltest::makeTempDir("validate");
    std::filesystem::create_directories(dir / "levels");
    std::filesystem::create_directories(dir / "scenes");
    for (const char* f : {"game.json", "feedback.json"})
        std::filesystem::copy_file(pl::Application::assetDirectory() / "scenes" / f, dir / "scenes" / f);
    return dir;
}

struct Validation {
    int code;
    std::string report;
};

// The folder's templates validated on the game's modules at a fixed 50 Hz, as fast as they run.
Validation validate(const std::filesystem::path& dir) {
    pl::EngineConfig config;
    config.fixedFrameDt = 0.02f;
    config.targetFrameRate = 0;
    std::FILE* out = std::tmpfile();
    const int code = content::validateLevels(
        dir, config, [](pl::Engine& e) { return std::make_shared<Modules>(e); }, out);
    Validation v{code, readAll(out)};
    std::fclose(out);
    return v;
}

TEST(ValidateLevelsTest, ReportsEachTemplateFromAFreshStartAndFailsOneNobodyCanWin) {
    const auto dir = assetFolder();
    std::ofstream(dir / "levels" / "01-open.json") << level("");
    // The character stands in a closed box: no punch can reach it.
    std::ofstream(dir / "levels" / "02-boxed.json") << level(R"(,
        {"kind": "wall", "pose": {"position": [0, 1.5, 1.8]}, "scale": [3, 3, 0.2]},
        {"kind": "wall", "pose": {"position": [0, 3.05, 2.5]}, "scale": [3, 0.1, 1.6]})");
    pl::Prefs::setInt("LevelNo", 7);

    const auto [code, report] = validate(dir);

    EXPECT_EQ(code, 1);
    EXPECT_EQ(report, "0 01-open.json ok punches 1\n1 02-boxed.json FAIL not won after 90 seconds, 0 punches\n");
    EXPECT_EQ(pl::Prefs::getInt("LevelNo"), 7);  // the player's progress comes back
    pl::Prefs::deleteAll();
    std::filesystem::remove_all(dir);
}

// At 540x960 the "<" and ">" buttons stand in the bottom corners over the banner's strip. A camera left as
// written shows a character just in front of it under ">"; a barrel low on the left lies under "<" beside
// a framed character.
TEST(ValidateLevelsTest, NamesEachBodyPartAndWinningPropUnderAButtonAndFailsTheTemplate) {
    const auto dir = assetFolder();
    std::ofstream(dir / "levels" / "01-under.json") << R"({"name": "under",
      "camera": {"position": [0, 2.6, -5.5], "rotation": [12, 0, 0], "frameCharacters": false},
      "characters": [{"pose": {"position": [0.7, 0, -3.1], "rotation": [0, 180, 0]}}]})";
    std::ofstream(dir / "levels" / "02-barrel.json") << R"({"name": "barrel",
      "camera": {"position": [0, 2.6, -5.5], "rotation": [12, 0, 0]},
      "characters": [{"pose": {"position": [0, 0, 2.5], "rotation": [0, 180, 0]}}],
      "kit": {"barrels": [{"position": [-0.45, 0, -0.1]}]}})";

    const auto [code, report] = validate(dir);

    EXPECT_EQ(code, 1);
    EXPECT_NE(report.find("0 01-under.json FAIL character 1 Pelvis lies under the \">\" button\n"), std::string::npos)
        << report;
    EXPECT_NE(report.find("1 02-barrel.json FAIL prop Barrel lies under the \"<\" button\n"), std::string::npos)
        << report;
    EXPECT_EQ(report.find("character 1 Pelvis lies under the \"<\""), std::string::npos) << report;
    EXPECT_EQ(report.find(" ok "), std::string::npos) << report;
    pl::Prefs::deleteAll();
    std::filesystem::remove_all(dir);
}

// Far off to one side, a character left as the camera was written is small and off centre on every phone
// aspect; the framed camera opens the same template big and central everywhere, and it is won.
TEST(ValidateLevelsTest, ChecksTheOpeningOnEveryPhoneAspectAndAFramedCameraPasses) {
    const auto dir = assetFolder();
    const auto far = [](const char* name, const char* frame) {
        return std::string(R"({"name": ")") + name +
               R"(", "camera": {"position": [0, 2.6, -5.5], "rotation": [12, 0, 0],
          "frameCharacters": )" +
               frame + R"(}, "characters": [{"pose": {"position": [3, 0, 14], "rotation": [0, 180, 0]}}],
          "decorations": [{"kind": "ground", "pose": {"position": [0, -0.1, 8]}, "scale": [30, 0.2, 40]}]})";
    };
    std::ofstream(dir / "levels" / "01-framed.json") << far("framed", "true");
    std::ofstream(dir / "levels" / "02-as-written.json") << far("as-written", "false");

    const auto [code, report] = validate(dir);

    EXPECT_EQ(code, 1);
    EXPECT_EQ(report.rfind("0 01-framed.json ok punches 1\n", 0), 0u) << report;
    std::vector<std::string> lines;
    for (std::istringstream in(report); std::getline(in, lines.emplace_back());) {}
    for (const std::string aspect : {"9:16", "9:19.5", "9:20", "3:4"})
        for (const std::string fault :
             {"too small: the characters span ", "off centre: the characters' middle lies at "}) {
            const std::string start = "1 02-as-written.json FAIL " + fault, end = " at " + aspect;
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                    [&](const std::string& l) {
                                        return l.rfind(start, 0) == 0 && l.size() > end.size() &&
                                               l.compare(l.size() - end.size(), end.size(), end) == 0;
                                    }))
                << fault << aspect << "\n"
                << report;
        }
    pl::Prefs::deleteAll();
    std::filesystem::remove_all(dir);
}

TEST(ValidateLevelsTest, UnreadableTemplatesAreOneFailLineAndExitCodeTwo) {
    const auto dir = pltest::makeTempDir("validate");
    std::filesystem::create_directories(dir / "levels");
    std::ofstream(dir / "levels" / "01-bad.json") << "{";
    std::FILE* out = std::tmpfile();
    EXPECT_EQ(content::validateLevels(
                  dir, pl::EngineConfig{}, [](pl::Engine&) { return std::shared_ptr<void>(); }, out),
              2);
    const std::string report = readAll(out);
    std::fclose(out);
    EXPECT_EQ(report.rfind("- - FAIL ", 0), 0u);
    EXPECT_NE(report.find("01-bad.json"), std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace
