/*
 * Checks the reader of the game scene's settings against the shipped file and against copies with
 * one value spoiled. A good file gives an empty string; a bad one gives a single line with the
 * file, the path and the reason, and leaves the caller's settings untouched.
 */
#include "content/data/GameSceneSettings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Application.h"
#include "platform/json/SettingsReader.h"
#include "support/EngineFixture.h"

namespace {

class GameSceneSettingsTest : public pltest::EngineFixture {
protected:
    static pl::Json::Value shipped() {
        pl::Json::Value doc;
        // An EXPECT because the function returns a value, and gtest's ASSERT macros work only in
        // functions returning void.
        EXPECT_TRUE(pl::Json::parseFile(pl::Application::assetDirectory() / "scenes" / "game.json", doc));
        return doc;
    }
};

TEST_F(GameSceneSettingsTest, TheShippedValuesLoad) {
    content::GameSceneSettings s;
    EXPECT_EQ(content::readGameSceneSettings(pl::Application::assetDirectory() / "scenes" / "game.json", s), "");
    EXPECT_EQ(s.PunchingObjects.size(), 2u);
    EXPECT_EQ(s.MainCamera.fieldOfView, 60);
}

TEST_F(GameSceneSettingsTest, AValueOutOfItsRangeOrAnUnknownNameIsOneLineNamingThePath) {
    struct Case {
        // A JSON pointer, while the message writes the same place as a path:
        // /PunchingObjects/1/scale/x becomes $.PunchingObjects[1].scale.x.
        const char* pointer;
        pl::Json::Value value;
        const char* message;  // after "<file>: "
    };
    const Case cases[] = {
        {"/MainCamera/fieldOfView", 0, "$.MainCamera.fieldOfView: expected number 5 to 170, got 0"},
        {"/MainCamera/fieldOfView", -60, "$.MainCamera.fieldOfView: expected number 5 to 170, got -60"},
        {"/MainCamera/position/y", 1e30, "$.MainCamera.position.y: expected number -1000 to 1000, got 1e+30"},
        {"/MainCamera/rotation/x", 1e30, "$.MainCamera.rotation.x: expected number -3600 to 3600, got 1e+30"},
        {"/lightRotation/y", -4000, "$.lightRotation.y: expected number -3600 to 3600, got -4000"},
        {"/HitAble/maxScale", -1.5, "$.HitAble.maxScale: expected number 0.01 to 100, got -1.5"},
        {"/HitAble/maxDistance", 0, "$.HitAble.maxDistance: expected number 0.01 to 10000, got 0"},
        {"/PunchingObjects", pl::Json::Value::array(), "$.PunchingObjects: expected at least one punching object"},
        {"/PunchingObjects/0/shape", "cone",
         "$.PunchingObjects[0].shape: expected one of \"box\", \"sphere\", \"capsule\", \"cylinder\", \"plane\", got "
         "string"},
        {"/PunchingObjects/1/scale/x", 0, "$.PunchingObjects[1].scale.x: expected number 0.001 to 1000, got 0"},
        {"/PunchingObjects/0/color/r", 2, "$.PunchingObjects[0].color.r: expected number 0 to 1, got 2"},
        {"/GameManager/coinSoundDelay", 1e30, "$.GameManager.coinSoundDelay: expected number 0 to 10, got 1e+30"},
        {"/GameManager/FPS", 0, "$.GameManager.FPS: expected integer 1 to 240, got 0"},
        {"/GameManager/tutorialOffset/w", 1, "$.GameManager.tutorialOffset.w: unknown key, expected one of x, y, z"},
        {"/PunchHandler/startingScale/z", 0, "$.PunchHandler.startingScale.z: expected number 0.001 to 1000, got 0"},
    };
    // The spoiled copy goes to the test's data directory, so the shipped file stays as it is.
    const auto file = dataDir() / "game.json";
    for (const Case& c : cases) {
        // A new copy for each case, so that exactly one value is wrong and the message can only be
        // about that one.
        pl::Json::Value doc = shipped();
        // Indexing by pointer creates a key that does not exist, which is how the unknown
        // tutorialOffset/w gets into the document.
        doc[pl::Json::Value::json_pointer(c.pointer)] = c.value;
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is read.
        std::ofstream(file) << doc.dump();
        content::GameSceneSettings s;
        // A marker that differs from the shipped 60. If a failed read had stored anything before
        // finding the error, 33 would be gone.
        s.MainCamera.fieldOfView = 33;
        EXPECT_EQ(content::readGameSceneSettings(file, s), file.string() + ": " + c.message) << c.pointer;
        EXPECT_EQ(s.MainCamera.fieldOfView, 33) << c.pointer;
    }
}

}  // namespace
