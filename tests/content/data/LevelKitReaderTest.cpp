/*
 * Feeds JSON text to the level kit reader and checks both of its outcomes: a filled kit with an
 * empty error string, or an error that starts with the JSON path of the mistake. Both tests go
 * through one helper, which fixes the root path so that the expected paths can be written out in
 * full. The first test reads one large valid document, the second a small broken one per rule.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/data/LevelKitReader.h"

namespace {

// The 2 bounds the role indices: the tests have index 1 accepted and index 2 refused.
std::string read(const std::string& text, content::LevelKit& kit) {
    return content::readLevelKit(pl::Json::Value::parse(text), "$.kit", 2, kit);
}

TEST(LevelKitReaderTest, ReadsEveryKindOfPropAndTheCharactersRoles) {
    content::LevelKit kit;
    ASSERT_EQ(read(R"({"seekhLevel": true,
        "roles": [{"index": 1, "holds": "drone", "stopik": true}],
        "barrels": [{"position": [1, 0, 2], "bomb": true, "force": 300}],
        "crates": [{"count": 1}], "doors": [{"swing": -90}],
        "balls": [{"killPlayer": true, "baseballLvl": true}], "ringProps": [{"killPlayer": true}],
        "lookAts": [{}], "vehicles": [{"kind": "train", "path": [[1, 2, 3]], "carriages": 2}]})",
                   kit),
              "");
    EXPECT_TRUE(kit.seekhLevel);
    EXPECT_EQ(kit.roleOf(1).holds, "drone");
    EXPECT_TRUE(kit.roleOf(1).stopik);
    EXPECT_TRUE(kit.roleOf(0).seekhLevel);  // the level's switch reaches every character
    EXPECT_TRUE(kit.barrels.at(0).bomb);
    EXPECT_EQ(kit.barrels[0].force, 300);
    EXPECT_EQ(kit.crates.at(0).count, 1);
    EXPECT_EQ(kit.doors.at(0).swing, -90);
    EXPECT_TRUE(kit.balls.at(0).baseballLvl);
    EXPECT_TRUE(kit.ringProps.at(0).killPlayer);
    EXPECT_EQ(kit.lookAts.size(), 1u);
    EXPECT_EQ(kit.vehicles.at(0).kind, "train");
    EXPECT_EQ(kit.vehicles[0].path.at(0), glm::vec3(1, 2, 3));
}

TEST(LevelKitReaderTest, AMalformedKitNamesItsJsonPathAndWhatWasExpected) {
    struct Case {
        const char* text;
        const char* error;  // the start of the message
    };
    const Case cases[] = {
        {R"({"barrel": []})", "$.kit.barrel"},
        {R"({"roles": [{"index": 2}]})", "$.kit.roles[0].index"},
        {R"({"roles": [{"holds": "sword"}]})", "$.kit.roles[0].holds"},
        {R"({"crates": [{"count": 0}]})", "$.kit.crates[0].count"},
        {R"({"doors": [{"size": [1, 0, 1]}]})", "$.kit.doors[0].size"},
        {R"({"balls": [{"baseballLvl": true}]})", "$.kit.balls[0].baseballLvl"},
        {R"({"balls": {}})", "$.kit.balls"},
        {R"({"vehicles": [{"kind": "car"}]})", "$.kit.vehicles[0].path"},
        {R"({"vehicles": [{"path": [[1, 2]]}]})", "$.kit.vehicles[0].path[0]"},
        {R"({"lookAts": [3]})", "$.kit.lookAts[0]"},
    };
    for (const Case& c : cases) {
        // A new kit for each case keeps one refused document from leaving values behind for the
        // next.
        content::LevelKit kit;
        const std::string error = read(c.text, kit);
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means the message begins with the path.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << " gave " << error;
        EXPECT_NE(error.find("expected"), std::string::npos) << error;
    }
}

}  // namespace
