// Which shipped sets are rooms: the back wall decides, so each template keeps the look it was made for.
#include <gtest/gtest.h>

#include <map>

#include "content/data/LevelTemplateLoader.h"
#include "content/prefabs/SetDressing.h"
#include "platform/core/Application.h"
#include "platform/render/RenderSettings.h"
#include "support/EngineFixture.h"

namespace {

class SetDressingTest : public pltest::EngineFixture {};

TEST_F(SetDressingTest, RoomsAreTheSetsClosedByATallWallAcrossTheirBack) {
    const content::LevelLoadResult r = content::loadLevelTemplates(pl::Application::assetDirectory() / "levels");
    ASSERT_TRUE(r) << r.error;
    // Expected answers by template name. Only these eight are checked; a template with another
    // name, such as the graveyard used below, is passed over by the loop.
    const std::map<std::string, bool> indoor{{"park", false},      {"three in a row", false}, {"bomb party", false},
                                             {"warehouse", true},  {"disco", true},           {"doorway", true},
                                             {"barrels", true},    {"station", false}};
    // Counts the matches, since a renamed or dropped template would otherwise skip its check
    // without failing the test.
    size_t seen = 0;
    for (const auto& t : r.levels)
        if (const auto it = indoor.find(t.name); it != indoor.end()) {
            EXPECT_EQ(content::isIndoorSet(t), it->second) << t.name;
            ++seen;
        }
    EXPECT_EQ(seen, indoor.size());
}

TEST_F(SetDressingTest, ARoomTakesItsOwnLightAndTheClubDiffersFromTheStore) {
    const content::LevelLoadResult r = content::loadLevelTemplates(pl::Application::assetDirectory() / "levels");
    ASSERT_TRUE(r) << r.error;
    std::map<std::string, pl::RenderSettings> light;
    for (const auto& t : r.levels) light[t.name] = content::setLighting(t);
    // Both of these are rooms in the table above, so a difference here shows that the light is
    // chosen per set and is not one shared indoor light.
    EXPECT_NE(light["disco"].ambientSky, light["warehouse"].ambientSky);
    EXPECT_NE(light["park"].skyTop, light["graveyard"].skyTop) << "dusk over the graves";
}

}  // namespace
