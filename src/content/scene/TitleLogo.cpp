/*
 * Draws the title logo from flat shapes and text, all children of one element, so its position and
 * scale move the whole. Later children are drawn over earlier ones, which makes the order of the
 * calls the layering: burst, name, glove, ribbon. The helpers switch raycasts off, so the logo
 * takes no presses from controls beneath it.
 */
#include "content/scene/TitleLogo.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace content {
namespace {

constexpr glm::vec4 kBurst{0.93f, 0.24f, 0.2f, 1};
constexpr glm::vec4 kBurstRim{0.45f, 0.06f, 0.1f, 1};
constexpr glm::vec4 kLetters{1, 0.86f, 0.24f, 1};
constexpr glm::vec4 kOutline{0.3f, 0.05f, 0.08f, 1};
constexpr glm::vec4 kRibbon{0.15f, 0.5f, 0.95f, 1};
constexpr glm::vec4 kGlove{0.95f, 0.2f, 0.18f, 1};
constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr float kNameSize = 170;
constexpr float kOutlineWidth = 7;

pl::Text& text(pl::Transform& parent, const char* name, const std::string& value, float size, glm::vec4 color,
               glm::vec2 at) {
    pl::Text& t = pl::Ui::createText(name, parent, {kTitleLogoSize.x, size * 1.4f}, value, size);
    t.setColor(color);
    // Without wrapping, a long name stays on one line and runs past its box.
    t.setWrap(false);
    t.setRaycastTarget(false);
    t.rectTransform()->setAnchoredPosition(at);
    return t;
}

pl::Image& logoShape(pl::Transform& parent, const char* name, glm::vec2 size, glm::vec4 color, glm::vec2 at,
                 float degrees, pl::SpritePtr sprite) {
    pl::Image& i = pl::Ui::createImage(name, parent, size, color, std::move(sprite));
    i.setRaycastTarget(false);
    i.rectTransform()->setAnchoredPosition(at);
    i.transform().setLocalEulerAngles({0, 0, degrees});
    return i;
}

/// A round glove with a thumb and a cuff, punching toward the name.
void glove(pl::Transform& logo, glm::vec2 at) {
    // Offsets are from `at`, so the glove moves as one; the cuff comes first and is covered by the
    // glove where they overlap by 40 units.
    logoShape(logo, "Cuff", {70, 110}, kWhite, at + glm::vec2(-70, -10), 0, pl::SpriteFactory::roundedRect(64, 96, 24));
    logoShape(logo, "Glove", {150, 140}, kGlove, at, 0, pl::SpriteFactory::roundedRect(128, 120, 56));
    logoShape(logo, "Thumb", {70, 56}, kGlove, at + glm::vec2(-10, 58), -20, pl::SpriteFactory::roundedRect(64, 52, 26));
    logoShape(logo, "Shine", {40, 24}, glm::vec4(1, 1, 1, 0.55f), at + glm::vec2(30, 38), 15, pl::SpriteFactory::circle(32));
}

}  // namespace

pl::GameObject& buildTitleLogo(pl::Transform& parent, const std::string& name, glm::vec2 at, float scale) {
    pl::GameObject& logo = pl::Ui::createElement("TitleLogo", parent, kTitleLogoSize);
    logo.getComponent<pl::RectTransform>()->setAnchoredPosition(at);
    logo.transform().setLocalScale(glm::vec3(scale, scale, 1));
    pl::Transform& t = logo.transform();

    // The rim is 30 larger each way and sits 4 lower, so it shows about 19 units below the burst
    // and 11 above; both need the same tilt.
    logoShape(t, "BurstRim", {900, 250}, kBurstRim, {0, 40}, -4, pl::SpriteFactory::roundedRect(128, 64, 30));
    logoShape(t, "Burst", {870, 220}, kBurst, {0, 44}, -4, pl::SpriteFactory::roundedRect(128, 64, 28));
    // The outline: the name in dark ink stepped around it, then the drop shadow, then the letters.
    const glm::vec2 nameAt{40, 40};
    // Eight copies shifted by 7 units on an axis, so the straight ones stand out by 7 and the
    // diagonal ones by about 9.9; the first lies at (47, 40).
    for (const glm::vec2 step : {glm::vec2(1, 0), glm::vec2(-1, 0), glm::vec2(0, 1), glm::vec2(0, -1), glm::vec2(1, 1),
                                 glm::vec2(-1, 1), glm::vec2(1, -1), glm::vec2(-1, -1)})
        text(t, "Outline", name, kNameSize, kOutline, nameAt + step * kOutlineWidth);
    // Drops 14 units, twice the outline's width, so it still shows below the outline.
    text(t, "Shadow", name, kNameSize, kOutline, nameAt + glm::vec2(6, -14));
    text(t, "Name", name, kNameSize, kLetters, nameAt);
    glove(t, {-350, 50});

    logoShape(t, "Ribbon", {520, 80}, kRibbon, {40, -130}, 2, pl::SpriteFactory::roundedRect(96, 64, 24));
    // Tilted 2 degrees like the ribbon under it; changing one angle alone would set the words
    // askew.
    text(t, "TagLine", "KNOCK THEM ALL OUT", 44, kWhite, {40, -128}).transform().setLocalEulerAngles({0, 0, 2});
    return logo;
}

}  // namespace content
