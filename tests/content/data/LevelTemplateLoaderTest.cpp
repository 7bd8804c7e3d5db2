/*
 * Loads level templates one file at a time and as a folder, and checks the values, the defaults
 * and the wording of errors. readLevelTemplate fills a template and returns an error string, empty
 * on success; loadLevelTemplates returns a result that holds either the levels in file order or an
 * error. The tests write small JSON files into a levels folder under the test's data directory, so
 * the shipped levels are read but not changed.
 */
#include <algorithm>
#include <fstream>
#include <string>

#include "content/data/LevelTemplateLoader.h"
#include "platform/core/Application.h"
#include "support/EngineFixture.h"

namespace {

class LevelTemplateLoaderTest : public pltest::EngineFixture {
protected:
    // Creates the levels folder first, since an output stream does not make missing directories. A
    // second call with the same name replaces the old text, and the file is closed before the path
    // is returned.
    std::filesystem::path write(const std::string& name, const std::string& text) {
        const auto file = dataDir() / "levels" / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
        return file;
    }
    // A camera and one character are enough for a template to load; the tests of malformed files
    // show that leaving out the camera or emptying the character list is refused.
    static constexpr const char* kMinimal =
        R"({"camera": {"position": [0, 2, -5]}, "characters": [{"pose": {"position": [0, 0, 2]}}]})";
};

TEST_F(LevelTemplateLoaderTest, TheShippedTemplatesAllLoadInFileOrder) {
    const content::LevelLoadResult r = content::loadLevelTemplates(pl::Application::assetDirectory() / "levels");
    ASSERT_TRUE(r) << r.error;
    // Stops the test here if there are fewer than four levels, because the lines below index up to
    // 3. More levels may be added at the end without breaking this test.
    ASSERT_GE(r.levels.size(), 4u);
    EXPECT_EQ(r.levels[0].characters.size(), 1u);
    EXPECT_EQ(r.levels[1].characters.size(), 2u);
    EXPECT_EQ(r.levels[2].characters.size(), 3u);
    EXPECT_TRUE(r.levels[3].hitNextPlayer);
    // With hitNextPlayer set, the reader refuses a file that has fewer queue spots than
    // characters; spare spots are allowed.
    EXPECT_GE(r.levels[3].queueSpots.size(), r.levels[3].characters.size());
    for (const auto& t : r.levels)  // the aim always meets the ground, which raises dust
        EXPECT_TRUE(std::any_of(t.decorations.begin(), t.decorations.end(), [](const content::ShapeDesc& d) {
            return d.layer == 7;
        })) << t.file;
}

TEST_F(LevelTemplateLoaderTest, FieldsAndDefaultsAreRead) {
    content::LevelTemplate t;
    // Leaves several fields out on purpose, among them isTraffic, the shirt's alpha, the ground's
    // layer and the ring's tag, so that the checks below cover defaults as well as values read.
    const auto file = write("01-a.json", R"({
        "name": "a", "level": {"isTrain": true, "glass": true, "AnimPlayersDel": true},
        "camera": {"position": [1, 2, 3], "rotation": [10, 0, 0], "fieldOfView": 50},
        "characters": [{"rig": "humanoid", "pose": {"position": [0, 0, 2], "rotation": [0, 180, 0]}, "clip": "Dance",
                        "colors": {"shirt": [1, 0, 0]}, "deathTint": [0.1, 0.2, 0.3, 0.5]}],
        "decorations": [{"kind": "ground"}, {"kind": "building", "layer": 3}],
        "vehicles": [{"id": "train", "path": [[0, 0, 10]], "speed": 3}],
        "rings": [{"id": "r1"}],
        "levelTutorial": "r1",
        "onAllPlayerKill": [{"action": "activate", "target": "train"}, {"action": "log", "text": "done"}]})");
    // An assertion rather than an expectation, because the lines below index into lists that a
    // failed read may not have filled.
    ASSERT_EQ(content::readLevelTemplate(file, t), "");
    EXPECT_TRUE(t.isTrain && t.glass && t.AnimPlayersDel && !t.isTraffic);
    EXPECT_EQ(t.camera.position, glm::vec3(1, 2, 3));
    EXPECT_EQ(t.fieldOfView, 50);
    EXPECT_EQ(t.characters[0].clip, "Dance");
    // The file gives three numbers for the shirt, and the missing alpha becomes 1. The death tint
    // on the next line gives four and keeps its own 0.5.
    EXPECT_EQ(t.characters[0].shirt, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(t.characters[0].deathTint, glm::vec4(0.1f, 0.2f, 0.3f, 0.5f));
    // A ground decoration gets layer 7 without asking for it, while the building's explicit 3 is
    // kept.
    EXPECT_EQ(t.decorations[0].layer, 7);
    EXPECT_EQ(t.decorations[1].layer, 3);
    // Neither flag is in the file: being listed under vehicles is what turns on a kinematic body,
    // and rings get the same treatment below.
    EXPECT_TRUE(t.vehicles[0].shape.body && t.vehicles[0].shape.kinematic);
    EXPECT_EQ(t.rings[0].tag, "Olympic");
    EXPECT_TRUE(t.rings[0].body && t.rings[0].kinematic);
    EXPECT_EQ(t.onAllPlayerKill[1].text, "done");
}

TEST_F(LevelTemplateLoaderTest, AMalformedFileNamesItselfThePathAndWhatWasExpected) {
    // Each text holds one mistake, with just enough around it for the reader to reach that
    // mistake. The messages are mostly openings of the full wording, so lists of allowed names can
    // grow without edits here.
    struct Case {
        const char* text;
        const char* message;  // after "<file>: "
    } cases[] = {
        {"{", ""},  // the JSON parser's own line and column
        {R"({"characters": [{}]})", "$.camera: expected the level camera"},
        {R"({"camera": {}, "characters": []})", "$.characters: expected at least one character"},
        {R"({"camera": {}, "characters": [{"clip": "Dancing"}]})",
         "$.characters[0].clip: expected the name of a humanoid clip"},
        {R"({"camera": {}, "characters": [{"rig": "robot"}]})", "$.characters[0].rig: expected one of \"humanoid\""},
        {R"({"camera": {}, "characters": [{"pose": {"postion": [0, 0, 0]}}]})",
         "$.characters[0].pose.postion: unknown key"},
        {R"({"camera": {"position": [0, 1]}, "characters": [{}]})", "$.camera.position: expected [x, y, z] numbers"},
        {R"({"camera": {}, "characters": [{"colors": {"skin": [2, 0, 0]}}]})",
         "$.characters[0].colors.skin: expected [r, g, b]"},
        {R"({"camera": {}, "characters": [{}], "level": {"hitNextPlayer": 1}})",
         "$.level.hitNextPlayer: expected boolean"},
        {R"({"camera": {}, "characters": [{}, {}], "level": {"hitNextPlayer": true}, "queueSpots": [[0, 0, 0]]})",
         "$.queueSpots: expected a spot per character"},
        {R"({"camera": {}, "characters": [{}], "decorations": [{"scale": [1, 1, 1]}]})",
         "$.decorations[0].kind: expected one of"},
        {R"({"camera": {}, "characters": [{}], "props": [{"scale": [1, 0, 1]}]})",
         "$.props[0].scale: expected sizes above 0"},
        {R"({"camera": {}, "characters": [{}], "props": [{"layer": 40}]})",
         "$.props[0].layer: expected integer 0 to 31"},
        {R"({"camera": {}, "characters": [{}], "vehicles": [{"path": []}]})",
         "$.vehicles[0].path: expected at least one point"},
        {R"({"camera": {}, "characters": [{}], "level": {"isTraffic": true}})",
         "$.vehicles: expected at least one vehicle"},
        {R"({"camera": {}, "characters": [{}], "onAllPlayerKill": [{"action": "explode"}]})",
         "$.onAllPlayerKill[0].action: expected one of"},
        {R"({"camera": {}, "characters": [{}], "onAllPlayerKill": [{"action": "activate", "target": "nope"}]})",
         "$.onAllPlayerKill[0].target: expected the id"},
        {R"({"camera": {}, "characters": [{}], "levelTutorial": "nope"})", "$.levelTutorial: expected the id"},
        {R"({"camera": {}, "characters": [{}], "extraHeads": {}})", "$.extraHeads: expected array"},
        // Places and turns far beyond any level put its parts out of reach.
        {R"({"camera": {"position": [0, 1e30, 0]}, "characters": [{}]})",
         "$.camera.position: expected [x, y, z] numbers -1000 to 1000, got array"},
        {R"({"camera": {}, "characters": [{"pose": {"rotation": [0, 1e30, 0]}}]})",
         "$.characters[0].pose.rotation: expected [x, y, z] numbers -3600 to 3600"},
        {R"({"camera": {}, "characters": [{}], "props": [{"pose": {"position": [-1001, 0, 0]}}]})",
         "$.props[0].pose.position: expected [x, y, z] numbers -1000 to 1000"},
        {R"({"camera": {}, "characters": [{}], "vehicles": [{"path": [[0, 0, 5e3]]}]})",
         "$.vehicles[0].path[0]: expected [x, y, z] numbers -1000 to 1000"},
        {R"({"camera": {}, "characters": [{}], "queueSpots": [[0, 0, 1e30]]})",
         "$.queueSpots[0]: expected [x, y, z] numbers -1000 to 1000"},
        {R"({"camera": {}, "characters": [{}], "extraHeads": [{"position": [1e30, 0, 0]}]})",
         "$.extraHeads[0].position: expected [x, y, z] numbers -1000 to 1000"},
        {R"({"camera": {}, "characters": [{}], "kit": {"barrels": [{"position": [0, 1e30, 0]}]}})",
         "$.kit.barrels[0].position: expected [x, y, z] numbers -1000 to 1000"},
        {R"({"camera": {}, "characters": [{}], "kit": {"doors": [{"rotation": [0, 4000, 0]}]}})",
         "$.kit.doors[0].rotation: expected [x, y, z] numbers -3600 to 3600"},
        {R"({"camera": {}, "characters": [{}], "kit": {"lookAts": [{"scale": [0, 1, 1]}]}})",
         "$.kit.lookAts[0].scale: expected [x, y, z] numbers 0.001 to 1000"},
        {R"({"camera": {"fieldOfView": 0}, "characters": [{}]})",
         "$.camera.fieldOfView: expected number 5 to 170, got 0"},
        {R"({"camera": {}, "characters": [{}], "props": [{"tag": "Bal"}]})",
         "$.props[0].tag: expected one of \"Untagged\", \"Ball\""},
    };
    for (const Case& c : cases) {
        // The same file name serves each case, the new text replacing the last, while the template
        // below starts fresh.
        const auto file = write("07-bad.json", c.text);
        content::LevelTemplate t;
        const std::string error = content::readLevelTemplate(file, t);
        // rfind with a start of 0 can match just at the beginning, so this demands that the error
        // opens with the file's path and a colon.
        EXPECT_EQ(error.rfind(file.string() + ": ", 0), 0u) << c.text << " -> " << error;
        // A plain substring search. The empty message of the first case matches at once, so that
        // case rests on the path before it and the single line after it.
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " -> " << error;
        // Holds for the parser's own messages too, so one bad file gives one line of output.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

TEST_F(LevelTemplateLoaderTest, OneMalformedTemplateFailsTheWholeSetSoNoLevelIsSkipped) {
    write("01-good.json", kMinimal);
    // The clip is a number where a name is expected, which is valid JSON but not a valid template.
    // It sits between two good files, so a loader that stopped early or skipped it would leave
    // levels behind.
    write("02-bad.json", R"({"camera": {}, "characters": [{"clip": 3}]})");
    write("03-good.json", kMinimal);
    // Its text is not JSON, so trying to read it as a template would make the second load below
    // fail.
    write("notes.txt", "not a level");
    const content::LevelLoadResult r = content::loadLevelTemplates(dataDir() / "levels");
    EXPECT_FALSE(r);
    // Even the good file that sorts before the bad one is not handed out.
    EXPECT_TRUE(r.levels.empty());
    EXPECT_NE(r.error.find("02-bad.json: $.characters[0].clip"), std::string::npos) << r.error;

    // With the bad file gone the same folder loads, which shows that it alone caused the failure.
    std::filesystem::remove(dataDir() / "levels" / "02-bad.json");
    const content::LevelLoadResult good = content::loadLevelTemplates(dataDir() / "levels");
    ASSERT_TRUE(good) << good.error;
    EXPECT_EQ(good.levels.size(), 2u);
    // The second level comes from 03-good.json: a gap in the numbering is fine, and the position
    // in the list follows the order of the names, not the number in them.
    EXPECT_NE(good.levels[1].file.find("03-good.json"), std::string::npos);
}

// Covers a folder that exists but holds no templates and one that was never created. The wording
// is pinned for the first; the second just has to fail.
TEST_F(LevelTemplateLoaderTest, AFolderWithoutTemplatesIsAnError) {
    std::filesystem::create_directories(dataDir() / "empty");
    EXPECT_NE(content::loadLevelTemplates(dataDir() / "empty").error.find("expected at least one level template"),
              std::string::npos);
    EXPECT_FALSE(content::loadLevelTemplates(dataDir() / "missing"));
}

}  // namespace
