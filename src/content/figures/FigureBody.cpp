#include "content/figures/FigureBody.h"

#include <array>

#include "content/figures/FigureArt.h"

namespace content {
namespace {

using pl::HumanBone;
using pl::PartShape;

enum class Paint { Skin, Shirt, Pants, Shoes };
/// Which length of the build stretches a part.
enum class Length { Torso, Legs, Arms, Head };

struct Part {
    glm::vec3 pivot;
    PartShape shape;
    glm::vec3 size;
    glm::vec3 center;
    float mass;  ///< kg
    Paint paint;
    glm::vec3 limits;
    Length length;
};

using S = PartShape;
using P = Paint;
using L = Length;

// A big-headed figure about 2 units tall; limbs hang along -Y from their pivots, elbows bend forward,
// knees back. HumanBone order. About 12 kg in all: a punch's 40 N·s throws it a few metres and a bomb's
// blast lifts it; at a grown man's 58 kg the same punch only folded it down where it stood.
constexpr std::array<Part, pl::kHumanBoneCount> kParts{{
    {{0, 0.92f, 0}, S::Box, {0.34f, 0.18f, 0.21f}, {0, 0, 0}, 2, P::Pants, {0, 0, 0}, L::Legs},
    {{0, 0.1f, 0}, S::Box, {0.32f, 0.2f, 0.2f}, {0, 0.1f, 0}, 1.4f, P::Shirt, {20, 20, 15}, L::Torso},
    {{0, 0.2f, 0}, S::Box, {0.38f, 0.27f, 0.22f}, {0, 0.135f, 0}, 2, P::Shirt, {20, 20, 20}, L::Torso},
    {{0, 0.27f, 0}, S::Capsule, {0.05f, 0.12f, 0}, {0, 0.04f, 0}, 0, P::Skin, {0, 0, 0}, L::Torso},
    {{0, 0.08f, 0}, S::Sphere, {0.21f, 0, 0}, {0, 0.2f, 0}, 1, P::Skin, {35, 35, 45}, L::Head},
    {{-0.245f, 0.22f, 0}, S::Capsule, {0.055f, 0.33f, 0}, {0, -0.14f, 0}, 0.4f, P::Shirt, {80, 80, 40}, L::Arms},
    {{0, -0.28f, 0}, S::Capsule, {0.05f, 0.3f, 0}, {0, -0.13f, 0}, 0.3f, P::Skin, {-140, 0, 0}, L::Arms},
    {{0, -0.26f, 0}, S::Sphere, {0.065f, 0, 0}, {0, -0.06f, 0}, 0.1f, P::Skin, {40, 30, 20}, L::Arms},
    {{0.245f, 0.22f, 0}, S::Capsule, {0.055f, 0.33f, 0}, {0, -0.14f, 0}, 0.4f, P::Shirt, {80, 80, 40}, L::Arms},
    {{0, -0.28f, 0}, S::Capsule, {0.05f, 0.3f, 0}, {0, -0.13f, 0}, 0.3f, P::Skin, {-140, 0, 0}, L::Arms},
    {{0, -0.26f, 0}, S::Sphere, {0.065f, 0, 0}, {0, -0.06f, 0}, 0.1f, P::Skin, {40, 30, 20}, L::Arms},
    {{-0.1f, -0.06f, 0}, S::Capsule, {0.075f, 0.46f, 0}, {0, -0.2f, 0}, 1, P::Pants, {70, 30, 20}, L::Legs},
    {{0, -0.4f, 0}, S::Capsule, {0.065f, 0.42f, 0}, {0, -0.19f, 0}, 0.6f, P::Pants, {0, 140, 0}, L::Legs},
    {{0, -0.38f, 0}, S::Box, {0.12f, 0.08f, 0.24f}, {0, -0.04f, 0.05f}, 0.2f, P::Shoes, {30, 15, 10}, L::Legs},
    {{0.1f, -0.06f, 0}, S::Capsule, {0.075f, 0.46f, 0}, {0, -0.2f, 0}, 1, P::Pants, {70, 30, 20}, L::Legs},
    {{0, -0.4f, 0}, S::Capsule, {0.065f, 0.42f, 0}, {0, -0.19f, 0}, 0.6f, P::Pants, {0, 140, 0}, L::Legs},
    {{0, -0.38f, 0}, S::Box, {0.12f, 0.08f, 0.24f}, {0, -0.04f, 0.05f}, 0.2f, P::Shoes, {30, 15, 10}, L::Legs},
}};

constexpr float kAngularDrag = 0.8f;  // calms limbs that would spin on after a fall

/// The part's paint as the clothes' cut has it: short sleeves bare the forearms, shorts the shins and a
/// skirt the whole leg.
Paint cut(HumanBone b, Paint p, const FigureStyle& style) {
    switch (b) {
        case HumanBone::LowerArmL:
        case HumanBone::LowerArmR: return style.sleeves == Sleeves::Long ? Paint::Shirt : p;
        case HumanBone::UpperLegL:
        case HumanBone::UpperLegR: return style.legwear == Legwear::Skirt ? Paint::Skin : p;
        case HumanBone::LowerLegL:
        case HumanBone::LowerLegR: return style.legwear == Legwear::Trousers ? p : Paint::Skin;
        default: return p;
    }
}

glm::vec4 colorOf(Paint p, const FigureColors& c) {
    switch (p) {
        case Paint::Skin: return c.skin;
        case Paint::Shirt: return c.shirt;
        case Paint::Pants: return c.pants;
        case Paint::Shoes: return c.shoes;
    }
    return c.skin;
}

/// Cloth flaring from the hips over the thighs.
pl::FigurePieceDef skirt(const FigureStyle& style) {
    const FigureBuild& b = style.build;
    pl::FigurePieceDef p;
    p.name = "Skirt";
    p.bone = HumanBone::Pelvis;
    p.mesh = flareMesh();
    p.size = glm::vec3(0.7f * b.width * b.girth, 0.38f * b.legs, 0.48f * b.girth);
    p.position = {0, -0.1f * b.legs, 0};
    p.color = style.colors.pants;
    return p;
}

bool isTorso(HumanBone b) { return b == HumanBone::Pelvis || b == HumanBone::Spine || b == HumanBone::Chest; }

float lengthOf(Length l, const FigureBuild& build) {
    switch (l) {
        case Length::Torso: return build.torso;
        case Length::Legs: return build.legs;
        case Length::Arms: return (build.torso + build.legs) / 2;
        case Length::Head: return build.head;
    }
    return 1;
}

}  // namespace

float headRadius(const FigureBuild& build) { return 0.215f * build.head; }
glm::vec3 headCenter(const FigureBuild& build) { return glm::vec3(0, 0.2f, 0) * build.head; }

pl::FigureDef figureDef(const FigureStyle& style) {
    const FigureBuild& build = style.build;
    pl::FigureDef def = pl::defaultFigureDef();
    def.angularDrag = kAngularDrag;
    for (size_t i = 0; i < pl::kHumanBoneCount; ++i) {
        const auto b = static_cast<HumanBone>(i);
        const Part& p = kParts[i];
        pl::FigureBoneDef& d = def.bones[i];
        const float length = lengthOf(p.length, build);
        // The head sits on a neck as long as the torso; the pelvis stands on legs; the arms hang from a
        // chest as wide as the build.
        const float pivotY = b == HumanBone::Head ? build.torso : b == HumanBone::Pelvis ? build.legs : length;
        const float across = isTorso(b) ? build.width * build.girth : build.width;
        d.pivot = p.pivot * glm::vec3(build.width * (isTorso(parentOf(b)) ? build.girth : 1), pivotY, 1);
        d.shape = p.shape;
        d.center = p.center * glm::vec3(1, length, 1);
        switch (p.shape) {
            case PartShape::Box: d.size = p.size * glm::vec3(across, length, isTorso(b) ? build.girth : 1); break;
            case PartShape::Capsule: d.size = {p.size.x * across, p.size.y * length, 0}; break;
            case PartShape::Sphere: d.size = p.size * (b == HumanBone::Head ? build.head : build.width); break;
        }
        d.mass = p.mass * across * length * (isTorso(b) ? build.girth : 1);
        d.color = colorOf(cut(b, p.paint, style), style.colors);
        d.drawn = b != HumanBone::Head;
        d.limits = p.limits;
    }
    if (style.legwear == Legwear::Skirt) def.pieces.push_back(skirt(style));
    return def;
}

}  // namespace content
