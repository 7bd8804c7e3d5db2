/*
 * Generates prop meshes by appending primitives and hand-made surfaces to a MeshBuilder, then
 * hands the result to the mesh cache under a name. Meshes that depend on a size put that size in
 * the key, while the fixed ones use a plain name. The order of nextSubMesh calls decides which
 * material each part receives, so it has to agree with the material list given to the renderer.
 * Shapes meant for a scaled object are modelled in real sizes and then unscaled, which keeps round
 * parts round under uneven scales.
 */
#include "content/prefabs/PropMeshes.h"

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshCache.h"
#include "platform/render/Primitives.h"
#include "platform/render/Texture.h"

namespace content {
namespace {

using pl::PrimitiveType;

// Makes a cache key from a name and six numbers, so every input that changes the geometry has to
// be in it. to_string keeps six decimals, so sizes that differ by less than that can share a mesh.
std::string sized(const char* name, glm::vec3 a, glm::vec3 b = glm::vec3(1)) {
    std::string key = name;
    for (const float f : {a.x, a.y, a.z, b.x, b.y, b.z}) key += " " + std::to_string(f);
    return key;
}

// The matrix acts on a point from the last step to the first: scale, then turns about z, x and y,
// then the move. Scale is therefore along the part's own axes; turning by {0, 0, 90} lays a part's
// y axis along x.
glm::mat4 placedMatrix(glm::vec3 at, glm::vec3 scale, glm::vec3 eulerDegrees = glm::vec3(0)) {
    glm::mat4 m = glm::translate(glm::mat4(1), at);
    m = glm::rotate(m, glm::radians(eulerDegrees.y), {0, 1, 0});
    m = glm::rotate(m, glm::radians(eulerDegrees.x), {1, 0, 0});
    m = glm::rotate(m, glm::radians(eulerDegrees.z), {0, 0, 1});
    return glm::scale(m, scale);
}

const pl::Mesh& primitive(PrimitiveType type) { return *pl::primitiveMesh(type); }

/// A piece of a barrel's round side: the half-shell of radius(y) between y0 and y1, over angles 0..pi
/// (x = r cos, z = r sin), its flat side at z 0.
void halfShell(pl::MeshBuilder& b, float y0, float y1, float grow) {
    constexpr int kAround = 14, kUp = 6;
    // The builder may already hold other pieces, so the indices below are counted from this
    // shell's first vertex.
    const auto first = static_cast<uint32_t>(b.vertexCount());
    for (int j = 0; j <= kUp; ++j) {
        const float y = y0 + (y1 - y0) * static_cast<float>(j) / kUp;
        // The radius is 0.35 at the middle (y 0) and 0.315 at the ends (y ±0.5), plus `grow`,
        // which lifts hoops and bands off the staves while following the same curve.
        const float bulge = 0.35f * (0.9f + 0.1f * std::cos(glm::pi<float>() * y)) + grow;  // y in -0.5..0.5
        // This is the derivative of the radius by y. At y 0.5 it is about -0.11, so subtracting it
        // tilts the normal upward where the barrel narrows.
        const float slope = -0.035f * glm::pi<float>() * std::sin(glm::pi<float>() * y);
        for (int i = 0; i <= kAround; ++i) {
            const float a = glm::pi<float>() * static_cast<float>(i) / kAround;
            const glm::vec3 out(std::cos(a), 0, std::sin(a));
            b.add(out * bulge + glm::vec3(0, y, 0), out - glm::vec3(0, slope, 0),
                  {static_cast<float>(i) / kAround, y + 0.5f});
        }
    }
    for (uint32_t j = 0; j < kUp; ++j)
        for (uint32_t i = 0; i < kAround; ++i) {
            // A row holds kAround + 1 = 15 vertices, so the vertex straight above `a` is a + 15.
            // For j 1 and i 2 the quad starts at first + 17.
            const uint32_t a = first + j * (kAround + 1) + i;
            b.quad(a, a + 1, a + kAround + 2, a + kAround + 1);
        }
}

/// A flat half-disc lid at height y, facing up or down.
void halfLid(pl::MeshBuilder& b, float y, float radius, float facing) {
    constexpr int kAround = 14;
    const glm::vec3 n(0, facing, 0);
    // The 15 rim vertices must follow the centre directly, because the fan finds them by offset:
    // its last triangle, i 13, uses centre + 14 and centre + 15.
    const uint32_t centre = b.add({0, y, 0}, n, {0.5f, 0});
    for (int i = 0; i <= kAround; ++i) {
        const float a = glm::pi<float>() * static_cast<float>(i) / kAround;
        b.add({radius * std::cos(a), y, radius * std::sin(a)}, n, {0.5f + 0.5f * std::cos(a), std::sin(a)});
    }
    for (uint32_t i = 0; i < kAround; ++i) b.triangle(centre, centre + 1 + i, centre + 2 + i);
}

}  // namespace

std::shared_ptr<const pl::Mesh> carMesh(glm::vec3 size, glm::vec3 scale) {
    return pl::cachedMesh(sized("Car", size, scale), [size, scale] {
        pl::MeshBuilder b;
        const float w = size.x, h = size.y, l = size.z;
        // The smaller limit wins, so a tall short car does not get wheels too big for its length,
        // nor a low long one wheels too big for its height.
        const float wheel = std::min(h * 0.5f, l * 0.2f);  // across
        const float floor = -h / 2;
        const float bodyLow = floor + wheel * 0.3f, bodyTop = floor + h * 0.55f;
        const float bodyH = bodyTop - bodyLow;
        // Paint: the lower body with rounded edges, the cabin's roof and pillars above it.
        b.append(*pl::roundedBoxMesh({w, bodyH, l}, std::min(bodyH, w) * 0.3f),
                 placedMatrix({0, bodyLow + bodyH / 2, 0}, glm::vec3(1)));
        const float cabinH = h / 2 - bodyTop, cabinL = l * 0.5f;
        b.append(*pl::roundedBoxMesh({w * 0.86f, cabinH * 0.22f, cabinL}, cabinH * 0.1f),
                 placedMatrix({0, h / 2 - cabinH * 0.11f, -l * 0.06f}, glm::vec3(1)));
        b.nextSubMesh();
        // Glass: the cabin under the roof, a little narrower so the windows sit inside the pillars' line.
        b.append(*pl::roundedBoxMesh({w * 0.82f, cabinH * 0.8f, cabinL * 0.96f}, cabinH * 0.15f),
                 placedMatrix({0, bodyTop + cabinH * 0.4f, -l * 0.06f}, glm::vec3(1)));
        b.nextSubMesh();
        const auto wheels = pl::wheelMesh();
        const glm::vec3 wheelScale(wheel, wheel, wheel);
        // The wheel mesh's two parts go into separate sub-meshes, each holding all four wheels.
        // The nextSubMesh after the second part opens the one for the lamps.
        for (const size_t part : {0u, 1u}) {
            for (const float x : {-w / 2 + wheel * 0.18f, w / 2 - wheel * 0.18f})
                for (const float z : {-l * 0.32f, l * 0.32f})
                    b.append(*wheels, part, placedMatrix({x, floor + wheel / 2, z}, wheelScale, {0, 0, 90}));
            b.nextSubMesh();
        }
        // Lamps: head lamps at +z, tail lamps at -z, both lit.
        for (const float x : {-w * 0.32f, w * 0.32f}) {
            b.append(primitive(PrimitiveType::Sphere), placedMatrix({x, bodyTop - bodyH * 0.35f, l / 2 - 0.02f}, {w * 0.16f, bodyH * 0.3f, 0.1f}));
            b.append(primitive(PrimitiveType::Box), placedMatrix({x, bodyTop - bodyH * 0.3f, -l / 2}, {w * 0.2f, bodyH * 0.2f, 0.06f}));
        }
        // Takes the object's scale out of the vertices, so that the renderer's own scale brings
        // back the sizes worked out above.
        b.unscale(scale);
        return b.build("Car");
    });
}

pl::Material solid(const glm::vec4& color, const glm::vec3& emission) {
    pl::Material m;
    m.color = color;
    m.emission = emission;
    return m;
}

// There are five entries, in the order carMesh opens its sub-meshes; adding or moving a part there
// means changing this list too. Glass and lamps also carry emission.
std::vector<pl::Material> carMaterials(const glm::vec4& paint) {
    return {solid(paint), solid({0.3f, 0.45f, 0.6f, 1}, {0.05f, 0.08f, 0.12f}), solid({0.08f, 0.08f, 0.08f, 1}),
            solid({0.75f, 0.75f, 0.8f, 1}), solid({1, 0.95f, 0.75f, 1}, {0.6f, 0.5f, 0.3f})};
}

std::shared_ptr<const pl::Mesh> crateMesh() {
    return pl::cachedMesh("Crate", [] {
        pl::MeshBuilder b;
        // The boards are shrunk so that their faces lie at 0.47, behind the frame.
        b.append(primitive(PrimitiveType::Box), glm::scale(glm::mat4(1), glm::vec3(0.94f)));
        b.nextSubMesh();
        // Puts a beam's centre at 0.44, so it spans 0.375 to 0.505 and stands 0.035 proud of the
        // boards.
        constexpr float kBeam = 0.13f, kAt = 0.5f - kBeam / 2 + 0.005f;
        // The twelve edges.
        for (int axis = 0; axis < 3; ++axis)
            for (const float u : {-kAt, kAt})
                for (const float v : {-kAt, kAt}) {
                    glm::vec3 at(0), scale(kBeam);
                    // The beam runs along `axis` and is offset on the other two: for axis 0, u
                    // goes to y and v to z. Its length of 1.01 ends at 0.505, flush with the beams
                    // it meets.
                    at[(axis + 1) % 3] = u;
                    at[(axis + 2) % 3] = v;
                    scale[axis] = 1.01f;
                    b.append(primitive(PrimitiveType::Box), placedMatrix(at, scale));
                }
        // A brace across each side.
        for (int side = 0; side < 4; ++side) {
            const float yaw = 90.f * static_cast<float>(side);
            const glm::mat4 face = glm::rotate(glm::mat4(1), glm::radians(yaw), {0, 1, 0});
            // The brace is 0.04 thick around 0.49, so its back touches the boards at 0.47. Turned
            // by 45 degrees it reaches about 0.39 each way, just past the frame's inner edge at
            // 0.375. The four yaws leave top and bottom without one.
            b.append(primitive(PrimitiveType::Box),
                     face * placedMatrix({0, 0, 0.49f}, {0.1f, 1.0f, 0.04f}, {0, 0, 45}));
        }
        return b.build("Crate");
    });
}

std::shared_ptr<const pl::Texture> plankTexture() {
    // A function-local static, so the pixels are painted on the first call and the same texture is
    // returned afterwards.
    static const std::shared_ptr<const pl::Texture> texture = pl::Texture::painted("Planks", 32, 32, [] {
        std::vector<uint8_t> pixels(32 * 32 * 4);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                // Every eighth row, starting at row 0, is a dark gap, which gives four boards in
                // 32 rows.
                const bool gap = y % 8 == 0;
                const int grain = ((x * 7 + y * 13) % 11) - 5;  // a faint streak along the boards
                // The grain lies between -5 and 5, so board pixels stay within 230 to 240 and the
                // cast to a byte cannot wrap. Equal channels keep the texture grey, leaving the
                // hue to the material.
                const auto shade = static_cast<uint8_t>(gap ? 120 : 235 + grain);
                uint8_t* p = &pixels[static_cast<size_t>((y * 32 + x) * 4)];
                p[0] = p[1] = p[2] = shade;
                p[3] = 255;
            }
        return pixels;
    });
    return texture;
}

// The two halves differ only in the sign of the final z scale, yet that changes the vertices, so
// each has its own cache name.
std::shared_ptr<const pl::Mesh> barrelHalfMesh(bool farSide) {
    return pl::cachedMesh(farSide ? "BarrelHalfFar" : "BarrelHalfNear", [farSide] {
        pl::MeshBuilder b;
        halfShell(b, -0.5f, 0.5f, 0);
        b.nextSubMesh();
        // The two hoops are 0.07 high and stand 0.012 out from the staves, so the surfaces do not
        // coincide.
        for (const float y : {-0.38f, 0.38f}) halfShell(b, y - 0.035f, y + 0.035f, 0.012f);
        b.nextSubMesh();
        // The lids' radius of 0.33 is a little more than the staves' 0.315 at the ends, so no gap
        // shows around the rim.
        for (const float y : {-0.5f, 0.5f}) halfLid(b, y, 0.33f, y > 0 ? 1.f : -1.f);
        // These four corners close the flat side at z 0 with a face toward -z, in the same
        // sub-mesh as the lids.
        const uint32_t a = b.add({-0.33f, -0.5f, 0}, {0, 0, -1}, {0, 0}), c = b.add({0.33f, -0.5f, 0}, {0, 0, -1}, {1, 0});
        b.quad(a, c, b.add({0.33f, 0.5f, 0}, {0, 0, -1}, {1, 1}), b.add({-0.33f, 0.5f, 0}, {0, 0, -1}, {0, 1}));
        b.nextSubMesh();
        halfShell(b, -0.09f, 0.09f, 0.006f);
        // From the half's real size (flat side at z 0) to its unit box, mirrored for the near half.
        pl::MeshBuilder placedHalf;
        const auto built = b.build("BarrelHalf");
        for (size_t s = 0; s < built->subMeshes().size(); ++s) {
            // Sub-meshes are copied one at a time to keep their material slots. The move comes
            // first and centres z 0..0.35 on zero; the scale then stretches x from ±0.35 and z
            // from ±0.175 to ±0.5. The flat side ends at -0.5 for the far half and at +0.5 for the
            // near one.
            placedHalf.append(*built, s,
                              glm::scale(glm::mat4(1), {1 / 0.7f, 1, farSide ? 1 / 0.35f : -1 / 0.35f}) *
                                  glm::translate(glm::mat4(1), {0, 0, -0.175f}));
            placedHalf.nextSubMesh();
        }
        return placedHalf.build("BarrelHalf");
    });
}

std::shared_ptr<const pl::Mesh> bombMesh() {
    return pl::cachedMesh("Bomb", [] {
        pl::MeshBuilder b;
        b.append(primitive(PrimitiveType::Sphere), glm::mat4(1));
        b.nextSubMesh();
        b.append(primitive(PrimitiveType::Cylinder), placedMatrix({0, 0.5f, 0}, {0.3f, 0.06f, 0.3f}));
        b.nextSubMesh();
        // The cylinder is 2 high before its scale, so the fuse is 0.2 long. Leaning by 18 degrees,
        // its lower end sits in the cap and its upper end comes to about (0.06, 0.735), inside the
        // glowing tip's sphere.
        b.append(primitive(PrimitiveType::Cylinder), placedMatrix({0.03f, 0.64f, 0}, {0.06f, 0.1f, 0.06f}, {0, 0, -18}));
        b.nextSubMesh();
        b.append(primitive(PrimitiveType::Sphere), placedMatrix({0.07f, 0.75f, 0}, glm::vec3(0.1f)));
        return b.build("Bomb");
    });
}

std::shared_ptr<const pl::Mesh> speakerMesh(glm::vec3 size) {
    return pl::cachedMesh(sized("Speaker", size), [size] {
        pl::MeshBuilder b;
        b.append(*pl::roundedBoxMesh(size, std::min(size.x, std::min(size.y, size.z)) * 0.15f), glm::mat4(1));
        b.nextSubMesh();
        // The woofer low on the front, the tweeter above it; each a cone opening toward +z.
        const float face = size.z / 2;
        // These are radii. A cabinet of (1, 2, 0.8) gets a woofer of 0.36 centred at y -0.24 and a
        // tweeter of 0.126 at y 0.64, so the two do not meet.
        const float woofer = std::min(size.x, size.y) * 0.36f;
        const float tweeter = woofer * 0.35f;
        const glm::vec3 lowAt(0, -size.y * 0.12f, face), highAt(0, size.y * 0.32f, face);
        for (const auto& [at, r] : {std::pair{lowAt, woofer}, std::pair{highAt, tweeter}}) {
            // Depth r * 0.35 into the cabinet, opening out to the front.
            b.append(*pl::coneMesh(r * 0.25f, r, false), placedMatrix(at - glm::vec3(0, 0, r * 0.35f), {1, r * 0.35f, 1}, {90, 0, 0}));
            b.append(primitive(PrimitiveType::Sphere), placedMatrix(at - glm::vec3(0, 0, r * 0.3f), {r * 0.5f, r * 0.5f, r * 0.3f}));
        }
        b.nextSubMesh();
        // The quarter turn about x brings each rim's axis from y to z, to face the front like the
        // cones.
        for (const auto& [at, r] : {std::pair{lowAt, woofer}, std::pair{highAt, tweeter}})
            b.append(*pl::torusMesh(r, r * 0.1f, 32, 8), placedMatrix(at, glm::vec3(1), {90, 0, 0}));
        return b.build("Speaker");
    });
}

std::shared_ptr<const pl::Mesh> ringMesh(glm::vec3 scale) {
    return pl::cachedMesh(sized("Ring", scale), [scale] {
        // The cylinder spans 1 across and 2 high before its scale: a ring that fills its width, as
        // thick as the cylinder is high where that is not too thin to see.
        const float outer = 0.5f * std::max(scale.x, scale.z);
        // The tube's radius is taken off the outer one, so the ring keeps its full width. A scale
        // of (2, 0.05, 2) gives outer 1 and tube 0.14 instead of 0.05, with the tube's centre line
        // at 0.86.
        const float tube = std::max(scale.y, outer * 0.14f);
        pl::MeshBuilder b;
        b.append(*pl::torusMesh(outer - tube, tube, 48, 12), glm::mat4(1));
        b.unscale(scale);
        return b.build("Ring");
    });
}

}  // namespace content
