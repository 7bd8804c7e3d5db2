/*
 * Wraps a level's own decorations in one generated mesh, either a room or an outdoor horizon, and
 * sets the scene's sky and ambient light to match. The shape of the tall walls at the back decides
 * between the two, and the level's flags then pick the palette. Lighting and mesh rely on the same
 * indoor test, so they agree. The mesh builders emit their sub-meshes in a fixed order that the
 * material lists in buildSetDressing repeat; a change to one needs the same change in the other.
 */
#include "content/prefabs/SetDressing.h"

#include <algorithm>
#include <cstdint>

#include <glm/gtc/matrix_transform.hpp>

#include "content/prefabs/PropMeshes.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshCache.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderSettings.h"

namespace content {
namespace {

using glm::vec3;
using glm::vec4;

constexpr float kWallHeight = 2.5f;  // world units: a wall this tall hides what is behind it
constexpr float kWallSpan = 10;
constexpr float kFloorThickness = 1;  // ground decorations are thinner than this, walls are not

// The palettes below are filled by position, so inserting or moving a member shifts the colours
// after it. Outdoor palettes leave the indoor entries empty, and indoor ones the outdoor entries;
// empty entries are zero.
struct Palette {
    vec3 skyTop, skyHorizon, ambientSky, ambientGround;
    vec4 field, hill, trunk, leaves, block, windows;  // outdoor
    vec4 wall, ceiling, trim, lamp;                  // indoor
    vec3 windowGlow, lampGlow;
};

// Day, dusk (graveyard, the band's stage), city, and two rooms: a warm store and a club.
const Palette kDay{{0.30f, 0.58f, 0.95f}, {0.80f, 0.90f, 0.98f}, {0.55f, 0.6f, 0.7f}, {0.32f, 0.3f, 0.26f},
                   {0.46f, 0.68f, 0.38f, 1}, {0.5f, 0.7f, 0.5f, 1}, {0.45f, 0.3f, 0.2f, 1}, {0.28f, 0.6f, 0.3f, 1},
                   {0.7f, 0.76f, 0.86f, 1}, {0.5f, 0.6f, 0.75f, 1}, {}, {}, {}, {}, {}, {}};
const Palette kDusk{{0.22f, 0.2f, 0.45f}, {0.95f, 0.6f, 0.45f}, {0.5f, 0.45f, 0.6f}, {0.3f, 0.22f, 0.22f},
                    {0.3f, 0.38f, 0.3f, 1}, {0.35f, 0.35f, 0.5f, 1}, {0.3f, 0.2f, 0.18f, 1}, {0.22f, 0.35f, 0.3f, 1},
                    {0.32f, 0.3f, 0.45f, 1}, {1, 0.85f, 0.5f, 1}, {}, {}, {}, {}, {0.9f, 0.7f, 0.3f}, {}};
const Palette kCity{{0.35f, 0.6f, 0.92f}, {0.85f, 0.9f, 0.95f}, {0.55f, 0.58f, 0.66f}, {0.3f, 0.29f, 0.28f},
                    {0.5f, 0.55f, 0.5f, 1}, {0.55f, 0.68f, 0.6f, 1}, {0.45f, 0.3f, 0.2f, 1}, {0.3f, 0.55f, 0.32f, 1},
                    {0.78f, 0.74f, 0.7f, 1}, {0.45f, 0.58f, 0.75f, 1}, {}, {}, {}, {}, {}, {}};
const Palette kStore{{0.4f, 0.4f, 0.4f}, {0.6f, 0.58f, 0.55f}, {0.6f, 0.58f, 0.55f}, {0.34f, 0.3f, 0.26f},
                     {}, {}, {}, {}, {}, {}, {0.86f, 0.8f, 0.7f, 1}, {0.93f, 0.9f, 0.85f, 1}, {0.5f, 0.36f, 0.25f, 1},
                     {1, 0.97f, 0.88f, 1}, {}, {0.9f, 0.85f, 0.7f}};
const Palette kClub{{0.1f, 0.05f, 0.15f}, {0.2f, 0.1f, 0.25f}, {0.55f, 0.4f, 0.7f}, {0.3f, 0.15f, 0.3f},
                    {}, {}, {}, {}, {}, {}, {0.3f, 0.2f, 0.42f, 1}, {0.16f, 0.1f, 0.22f, 1}, {0.9f, 0.3f, 0.8f, 1},
                    {0.4f, 0.9f, 1, 1}, {}, {0.3f, 0.8f, 1}};

// The tests run in order of priority: a level flagged both isGraveOn and isTrain gets dusk, and
// indoors only Discolevel matters.
const Palette& paletteOf(const LevelTemplate& t, bool indoor) {
    if (indoor) return t.Discolevel ? kClub : kStore;
    if (t.isGraveOn || t.isGuitar) return kDusk;
    if (t.isTraffic || t.isTrain) return kCity;
    return kDay;
}

/// A small generator seeded by the level's name, so a set looks the same at every build.
struct Scatter {
    // The state starts as an FNV-1a hash of the name. Unsigned arithmetic wraps by definition, so
    // overflow is harmless here.
    uint32_t state;
    explicit Scatter(const std::string& name) : state(2166136261u) {
        for (const char c : name) state = (state ^ static_cast<uint8_t>(c)) * 16777619u;
    }
    // Advances the state, then uses its upper 24 bits as a fraction from 0 to just under 1; a
    // fraction of 0.5 turns the range 9 to 40 into 24.5. Each call moves the sequence on, so
    // adding or removing a draw changes everything placed after it.
    float next(float lo, float hi) {
        state = state * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
};

// The scale applies first and the translation second, so position is the centre of the scaled
// primitive and is not itself scaled.
glm::mat4 boxAt(vec3 position, vec3 scale) { return glm::scale(glm::translate(glm::mat4(1), position), scale); }


/// The decorations that stand as walls: thicker than a floor and on the dust layer.
bool isWall(const ShapeDesc& s) { return s.layer != 0 && s.scale.y >= kFloorThickness; }

// Gives the rear face of the farthest tall wall: one centred at z = 8 and 1 deep yields 8.5. The
// search starts at 0, which is also the answer when there is no tall wall.
float backOf(const LevelTemplate& t) {
    float back = 0;
    for (const ShapeDesc& s : t.decorations)
        if (isWall(s) && s.scale.y >= kWallHeight) back = std::max(back, s.pose.position.z + s.scale.z / 2);
    return back;
}

/// Walls, ceiling with beams and lamps, and skirting: closed around the camera, so no sky shows.
std::shared_ptr<const pl::Mesh> roomMesh(const LevelTemplate& t) {
    float top = 0;
    for (const ShapeDesc& s : t.decorations)
        if (isWall(s)) top = std::max(top, s.pose.position.y + s.scale.y / 2);
    // The ceiling clears the highest wall by 1.5 and is never below 6.5: a wall top at 7 gives
    // 8.5, one at 3 gives 6.5.
    const float height = std::max(top, 5.f) + 1.5f;
    // The back wall stands 0.6 behind the level's own, and at z = 9 or farther. The sides and
    // ceiling reach 12 behind the camera, which is why no front wall is needed.
    const float back = std::max(backOf(t) + 0.6f, 9.f), front = t.camera.position.z - 12, halfWidth = 11;
    const float length = back - front, middle = (back + front) / 2;
    pl::MeshBuilder b;
    const auto& box = *pl::primitiveMesh(pl::PrimitiveType::Box);
    // The centre is half a thickness outside the room, which leaves the inner face exactly at
    // back.
    b.append(box, boxAt({0, height / 2, back + 0.15f}, {2 * halfWidth, height, 0.3f}));
    for (const float side : {-1.f, 1.f})
        b.append(box, boxAt({side * (halfWidth + 0.15f), height / 2, middle}, {0.3f, height, length}));
    b.nextSubMesh();
    b.append(box, boxAt({0, height + 0.15f, middle}, {2 * halfWidth + 0.6f, 0.3f, length}));
    b.nextSubMesh();
    b.append(box, boxAt({0, 0.15f, back - 0.02f}, {2 * halfWidth, 0.3f, 0.08f}));
    for (const float side : {-1.f, 1.f})
        b.append(box, boxAt({side * (halfWidth - 0.02f), 0.15f, middle}, {0.08f, 0.3f, length}));
    // Beams belong to the trim sub-mesh, together with the skirting above.
    for (float z = back - 1.5f; z > front; z -= 3.5f) b.append(box, boxAt({0, height - 0.2f, z}, {2 * halfWidth, 0.4f, 0.35f}));
    b.nextSubMesh();
    // Starting 1.75 farther forward than the beams with the same 3.5 step puts each lamp row
    // midway between two beams.
    for (float z = back - 3.25f; z > front; z -= 3.5f)
        for (const float x : {-4.f, 0.f, 4.f}) b.append(box, boxAt({x, height - 0.04f, z}, {1.6f, 0.08f, 0.6f}));
    return b.build("Room");
}

/// Fields to the hills, trees near the set, a skyline where the set has buildings, hills last.
std::shared_ptr<const pl::Mesh> horizonMesh(const LevelTemplate& t) {
    Scatter rnd(t.name);
    const float edge = 28;  // where the levels' own ground ends
    pl::MeshBuilder b;
    // The top of the field is at -0.12, a little under height 0, so it does not share a plane with
    // ground laid at 0.
    b.append(*pl::primitiveMesh(pl::PrimitiveType::Box), boxAt({0, -0.17f, 60}, {300, 0.1f, 130}));
    b.nextSubMesh();
    for (int i = 0; i < 9; ++i) {
        // Nine hills run from -110 to 110. Centres are at most 39.5 apart even with the jitter,
        // while the narrowest hill is 44 wide, so they leave no gaps across the view.
        const float x = -110 + 27.5f * static_cast<float>(i) + rnd.next(-6, 6);
        const float r = rnd.next(22, 38);
        // The sphere is flattened and sunk: r = 30 gives a height of 18 centred at -3, so 6 shows
        // above the ground.
        b.append(*pl::primitiveMesh(pl::PrimitiveType::Sphere), boxAt({x, -r * 0.1f, rnd.next(88, 100)}, {2 * r, r * 0.6f, r}));
    }
    b.nextSubMesh();
    struct Tree {
        vec3 base;
        float size;
    };
    // Trees are drawn up front because trunks and crowns go into different sub-meshes and must use
    // the same positions and sizes.
    Tree trees[16];
    for (int i = 0; i < 16; ++i) {
        // Alternating sides and an offset of at least 9 keep the middle of the view open.
        const float side = i % 2 ? 1.f : -1.f;
        trees[i] = {{side * rnd.next(9, 40), 0, edge + rnd.next(1, 16)}, rnd.next(0.9f, 1.6f)};
    }
    for (const Tree& tree : trees)
        b.append(*pl::primitiveMesh(pl::PrimitiveType::Cylinder), boxAt(tree.base + vec3(0, tree.size, 0), {0.35f * tree.size, tree.size, 0.35f * tree.size}));
    b.nextSubMesh();
    for (const Tree& tree : trees) {
        b.append(*pl::primitiveMesh(pl::PrimitiveType::Sphere), boxAt(tree.base + vec3(0, 2.6f * tree.size, 0), vec3(2.2f * tree.size)));
        b.append(*pl::primitiveMesh(pl::PrimitiveType::Sphere), boxAt(tree.base + vec3(0.5f, 3.4f * tree.size, 0.2f), vec3(1.5f * tree.size)));
    }
    b.nextSubMesh();
    // One decoration on layer 0 is enough to bring a skyline.
    const bool city = std::any_of(t.decorations.begin(), t.decorations.end(), [](const ShapeDesc& s) { return s.layer == 0; });
    struct Block {
        vec3 centre, size;
    };
    Block blocks[14];
    int count = 0;
    if (city)
        for (float x = -70; x < 70 && count < 14; x += rnd.next(8, 12)) {
            const vec3 size(rnd.next(6, 9), rnd.next(8, 26), 6);
            blocks[count++] = {{x, size.y / 2, rnd.next(60, 70)}, size};
        }
    for (int i = 0; i < count; ++i) b.append(*pl::primitiveMesh(pl::PrimitiveType::Box), boxAt(blocks[i].centre, blocks[i].size));
    b.nextSubMesh();
    // Rows of windows on each block's face toward the set.
    for (int i = 0; i < count; ++i) {
        const Block& k = blocks[i];
        // A block 10 high gets strips at 2, 4.5 and 7; the next, at 9.5, would be too near the
        // roof.
        for (float y = 2; y < k.size.y - 1; y += 2.5f)
            b.append(*pl::primitiveMesh(pl::PrimitiveType::Box),
                     boxAt({k.centre.x, y, k.centre.z - k.size.z / 2 - 0.05f}, {k.size.x * 0.8f, 0.9f, 0.1f}));
    }
    return b.build("Horizon");
}

}  // namespace

// Adds up the widths of tall walls whose rear faces lie within 0.5 of the farthest one. Two walls
// 6 wide ending at 8.5 and 8.2 give 12, enough for a room; with no tall wall the sum is 0.
bool isIndoorSet(const LevelTemplate& t) {
    const float back = backOf(t);
    float span = 0;
    for (const ShapeDesc& s : t.decorations)
        if (isWall(s) && s.scale.y >= kWallHeight && s.pose.position.z + s.scale.z / 2 >= back - 0.5f) span += s.scale.x;
    return span >= kWallSpan;
}

pl::RenderSettings setLighting(const LevelTemplate& t) {
    const Palette& p = paletteOf(t, isIndoorSet(t));
    pl::RenderSettings rs;
    rs.skyTop = p.skyTop;
    rs.skyHorizon = p.skyHorizon;
    // Below the horizon the sky repeats the horizon colour, so no edge shows there.
    rs.skyBelow = p.skyHorizon;
    rs.ambientSky = p.ambientSky;
    rs.ambientGround = p.ambientGround;
    return rs;
}

void buildSetDressing(const LevelTemplate& t, pl::Transform& root) {
    const bool indoor = isIndoorSet(t);
    const Palette& p = paletteOf(t, indoor);
    pl::GameObject& set = pl::GameObject::create("Set", &root);
    std::vector<pl::Material> materials;
    std::shared_ptr<const pl::Mesh> mesh;
    if (indoor) {
        // The level's name is part of the cache key, so two levels with one name would share a
        // mesh.
        mesh = pl::cachedMesh("Room " + t.name, [&t] { return roomMesh(t); });
        materials = {solid(p.wall), solid(p.ceiling), solid(p.trim), solid(p.lamp, p.lampGlow)};
    } else {
        mesh = pl::cachedMesh("Horizon " + t.name, [&t] { return horizonMesh(t); });
        // Far things take on the sky's haze.
        const auto hazy = [&p](const vec4& c, float f) { return vec4(glm::mix(vec3(c), p.skyHorizon, f), 1); };
        materials = {solid(hazy(p.field, 0.25f)), solid(hazy(p.hill, 0.45f)), solid(p.trunk),
                     solid(hazy(p.leaves, 0.1f)), solid(hazy(p.block, 0.35f)), solid(hazy(p.windows, 0.3f), p.windowGlow)};
    }
    auto& renderer = set.addComponent<pl::MeshRenderer>(std::move(mesh), std::move(materials));
    renderer.castShadows = false;  // a ceiling would darken the whole room
    renderer.rimLight = false;
    pl::RenderSettings::current() = setLighting(t);
}

}  // namespace content
