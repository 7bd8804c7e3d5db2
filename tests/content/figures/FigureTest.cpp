/*
 * Checks the look of the generated figures: it comes from a seed made of a name and an index,
 * varies enough between characters, and shows blinking and knock-out in the face. A style is
 * picked from the seed and the figure is built from the two; the tests read the result from the
 * renderers' colours, the style's fields and the face component. The game's own random generator
 * must stay untouched, so that dressing up a level does not change the draws it plays with.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "../characters/CharacterFixture.h"
#include "content/figures/Figure.h"
#include "content/figures/FigureFace.h"
#include "content/figures/FigureVariety.h"
#include "monetization/ads/AdsManager.h"
#include "platform/core/Random.h"
#include "platform/render/MeshRenderer.h"

namespace {

using pltest::CharacterFixture;

class FigureTest : public CharacterFixture {
protected:
    static std::string colors(const char* shirt) { return std::string(R"("colors": {"shirt": )") + shirt + "}"; }
    /// The look of every character of the level now standing: each renderer's colour, in order.
    std::vector<glm::vec4> looks() {
        std::vector<glm::vec4> out;
        for (auto& c : level().ragdollHandler) {
            std::vector<pl::MeshRenderer*> renderers;
            c->gameObject().getComponentsInChildren(renderers, true);
            for (pl::MeshRenderer* r : renderers) out.push_back(r->material().color);
        }
        return out;
    }
};

TEST_F(FigureTest, ALevelLooksTheSameEachTimeAndItsCharactersDifferWithoutTouchingTheGamesRandomDraws) {
    pl::Random::seed(5);
    // Remembers the first draw for seed 5 and then seeds again; if building and blinking take
    // nothing from the generator, the next draw after them is this same value.
    const float first = pl::Random::value();
    pl::Random::seed(5);
    for (uint32_t i = 0; i < 4; ++i) {
        const uint32_t seed = content::figureSeed("level", i);
        content::buildFigure(nullptr, content::pickFigureStyle(seed), seed);
    }
    runFrames(300);  // the faces blink
    EXPECT_EQ(pl::Random::value(), first) << "the figures drew from the game's generator";

    const std::string four =
        at(-1.5f, 3) + "," + at(-0.5f, 3) + "," + at(0.5f, 3) + "," + at(1.5f, 3, colors("[0.1, 0.6, 0.2]"));
    play(four);
    const std::vector<glm::vec4> once = looks();
    gm().ResestAllGame();
    runFrames(3);
    EXPECT_EQ(looks(), once);

    std::set<std::tuple<float, float, float>> skins, shirts;
    for (auto& c : level().ragdollHandler) {
        skins.insert({c->Head->material().color.r, c->Head->material().color.g, c->Head->material().color.b});
        const glm::vec4 shirt = c->Body->material().color;
        shirts.insert({shirt.r, shirt.g, shirt.b});
    }
    // Were all four alike but for the shirt given to the last, the sum would be 3: one skin and
    // two shirts. With all of them different it is 8.
    EXPECT_GE(skins.size() + shirts.size(), 5u) << "four characters, nearly all alike";
    EXPECT_EQ(level().ragdollHandler.back()->Body->material().color, glm::vec4(0.1f, 0.6f, 0.2f, 1))
        << "a shirt the level gives (a team's) stands";
}

TEST_F(FigureTest, EveryBuildHairCutAndAccessoryTurnsUp) {
    std::set<int> hair, legwear, accessories, heads;
    std::set<float> legs;
    // The seeds are fixed, so the 200 styles are the same on each run and the counts below cannot
    // vary by chance.
    for (uint32_t i = 0; i < 200; ++i) {
        const content::FigureStyle s = content::pickFigureStyle(content::figureSeed("level", i));
        hair.insert(static_cast<int>(s.hair));
        legwear.insert(static_cast<int>(s.legwear));
        accessories.insert(static_cast<int>(s.accessory));
        heads.insert(static_cast<int>(s.headShape));
        // One number stands for the build, so each pairing of legs and girth must have a sum of
        // its own; two builds with equal sums would count as one.
        legs.insert(s.build.legs + s.build.girth);
    }
    EXPECT_EQ(hair.size(), 6u);
    EXPECT_EQ(legwear.size(), 3u);
    EXPECT_EQ(accessories.size(), 3u);
    EXPECT_EQ(heads.size(), 3u);
    EXPECT_EQ(legs.size(), 5u);  // standard, tall, short, broad, round
}

TEST_F(FigureTest, EyesBlinkWhileStandingAndTurnToCrossesOverTheDeathTintInEitherLook) {
    for (const bool apple : {false, true}) {
        SCOPED_TRACE(apple ? "apple" : "standard");
        AdsManager::RemoteSettings().ShowAppleCharacter = apple;
        play(at(0, 2.5f, R"("deathTint": [0.2, 0.9, 0.2])"));
        RagdollHandler& c = *level().ragdollHandler.front();
        // Head 0 belongs to the apple look and head 1 to the standard one, matching the setting
        // made above.
        content::FigureFace& face = *c.PlayerHeads[apple ? 0 : 1]->getComponent<content::FigureFace>();
        float shut = 1;
        // Keeps the smallest openness seen in 300 frames, six seconds, so a blink of a few frames
        // is caught wherever it falls.
        for (int frame = 0; frame < 300; ++frame) {
            runFrames(1);
            shut = std::min(shut, face.openness());
        }
        EXPECT_LT(shut, 0.5f) << "no blink in six seconds";
        pl::Transform* cross = c.PlayerHeads[apple ? 0 : 1]->transform().find("LeftCross");
        ASSERT_TRUE(cross);
        EXPECT_FALSE(cross->gameObject().activeSelf());

        c.AfterUpButton();
        EXPECT_TRUE(face.knockedOut());
        EXPECT_TRUE(cross->gameObject().activeInHierarchy());
        EXPECT_EQ(c.Head->material().color, glm::vec4(0.2f, 0.9f, 0.2f, 1)) << "the tint stays under the crosses";
    }
}

}  // namespace
