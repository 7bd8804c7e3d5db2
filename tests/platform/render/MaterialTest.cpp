// Renderers own their material instances; textures and meshes check what they are given.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/Texture.h"
#include "support/EngineFixture.h"

namespace {

// Checks the rules that materials, textures and meshes keep in memory, without drawing anything.
// Changing a material through one renderer must leave the other's alone, pixel data of the wrong
// size is refused or replaced, and bad mesh indices are repaired. Where a call recovers instead of
// failing, the test clears the recent log first and then looks there for the report.
class MaterialFixture : public pltest::EngineFixture {};

TEST_F(MaterialFixture, TintingOneRendererNeverTintsAnotherSharingTheAsset) {
    // Sixteen bytes are 2 by 2 pixels of four channels.
    const auto eyeTexture = pl::Texture::fromRGBA("Eye", 2, 2, std::vector<uint8_t>(16, 200));
    ASSERT_TRUE(eyeTexture);
    const pl::Material skin{"Skin", {1, 0.8f, 0.7f, 1}, nullptr};
    const pl::Material eye{"Eye", {1, 1, 1, 1}, eyeTexture};
    auto mesh = pl::primitiveMesh(pl::PrimitiveType::Sphere);
    auto& a = pl::GameObject::create("A").addComponent<pl::MeshRenderer>(mesh, std::vector{skin, eye});
    auto& b = pl::GameObject::create("B").addComponent<pl::MeshRenderer>(mesh, std::vector{skin, eye});

    const glm::vec4 death{0.3f, 0.3f, 0.35f, 1};
    a.material(1).mainTexture = nullptr;
    a.material(1).color = death;
    a.material(0).color = death;

    EXPECT_EQ(b.material(0).color, skin.color);
    EXPECT_EQ(b.material(1).color, eye.color);
    EXPECT_EQ(b.material(1).mainTexture, eyeTexture);
    EXPECT_EQ(a.material(0).color, death);
    EXPECT_EQ(a.material(1).mainTexture, nullptr);
    EXPECT_EQ(a.mesh(), b.mesh()) << "the mesh stays shared";
}

TEST_F(MaterialFixture, MissingMaterialIndexLogsAndChangesNothing) {
    auto& r = pl::createPrimitive(pl::PrimitiveType::Box, "Crate").getComponent<pl::MeshRenderer>()[0];
    pl::Log::clearRecent();
    // The box has one material, so index 3 does not exist. material() still returns a reference
    // that can be written to, and the write must neither lengthen the list nor reach material 0.
    r.material(3).color = {1, 0, 0, 1};
    ASSERT_EQ(r.materials().size(), 1u);
    EXPECT_EQ(r.material(0).color, glm::vec4(1));
    ASSERT_FALSE(pl::Log::recent().empty());
    EXPECT_NE(pl::Log::recent().back().find("Crate"), std::string::npos);
}

TEST_F(MaterialFixture, TextureRejectsPixelsOfTheWrongSize) {
    struct Case {
        int w, h;
        size_t bytes;
        bool ok;
    };
    // A texture needs positive sides and width times height times 4 bytes. 2x2 takes 16, so 12 is
    // refused; 0x2 is refused although its 0 bytes would match.
    for (const Case c : {Case{2, 2, 16, true}, Case{2, 2, 12, false}, Case{0, 2, 0, false}, Case{-1, 4, 16, false}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " with " << c.bytes << " bytes");
        EXPECT_EQ(pl::Texture::fromRGBA("T", c.w, c.h, std::vector<uint8_t>(c.bytes)) != nullptr, c.ok);
    }
}

TEST_F(MaterialFixture, PaintedTextureIsPaintedOnceWhenFirstReadAndAWrongSizeReadsTransparent) {
    int paints = 0;
    // The painter holds paints by reference, so the count shows when and how often it runs.
    const auto texture = pl::Texture::painted("P", 2, 1, [&] {
        ++paints;
        return std::vector<uint8_t>(8, 7);
    });
    ASSERT_TRUE(texture);
    EXPECT_EQ(paints, 0) << "nothing painted before the pixels are needed";
    EXPECT_EQ(texture->pixels(), std::vector<uint8_t>(8, 7));
    texture->pixels();
    EXPECT_EQ(paints, 1);

    // A 2x2 texture needs 16 bytes and this painter gives 3. Creation cannot notice, as the
    // painter has not run yet, so the error appears at the first read, as 16 zero bytes and a log
    // line naming the texture.
    const auto wrong = pl::Texture::painted("Short", 2, 2, [] { return std::vector<uint8_t>(3, 255); });
    pl::Log::clearRecent();
    EXPECT_EQ(wrong->pixels(), std::vector<uint8_t>(16, 0));
    ASSERT_FALSE(pl::Log::recent().empty());
    EXPECT_NE(pl::Log::recent().back().find("Short"), std::string::npos);
    // An empty size is known without painting, so this one already fails at creation.
    EXPECT_EQ(pl::Texture::painted("Empty", 0, 2, [] { return std::vector<uint8_t>(); }), nullptr);
}

// Culling keeps only faces wound counter-clockwise from outside; a wrong triangle would vanish on screen.
TEST(Primitives, EveryTriangleFacesOutward) {
    using pl::PrimitiveType;
    for (PrimitiveType t : {PrimitiveType::Box, PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder,
                            PrimitiveType::Plane}) {
        const auto mesh = pl::primitiveMesh(t);
        SCOPED_TRACE(mesh->name());
        const auto& v = mesh->vertices();
        const auto& idx = mesh->indices();
        ASSERT_FALSE(idx.empty());
        ASSERT_EQ(idx.size() % 3, 0u);
        int inward = 0;
        for (size_t i = 0; i < idx.size(); i += 3) {
            const glm::vec3 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
            // Points to the side from which a, b, c run counter-clockwise. A triangle without area
            // gives a zero vector, and the <= below counts it as inward too.
            const glm::vec3 n = glm::cross(b - a, c - a);
            // For a closed convex shape around the origin, the middle of a triangle, seen from the
            // origin, points outward. The flat plane has no inside, so its triangles must face up.
            const glm::vec3 outward = t == PrimitiveType::Plane ? glm::vec3(0, 1, 0) : (a + b + c) / 3.f;
            if (glm::dot(n, outward) <= 0) ++inward;
        }
        EXPECT_EQ(inward, 0);
    }
    EXPECT_EQ(pl::primitiveMesh(PrimitiveType::Box), pl::primitiveMesh(PrimitiveType::Box)) << "shared assets";
}

TEST(Meshes, BadIndicesAndRangesAreClampedWithALogLine) {
    pl::Log::clearRecent();
    // Index 7 names none of the three vertices and becomes 0. The range {2, 9} would end at 11
    // with only three indices there, so it is cut to end at 3. Each repair writes one log line,
    // two in all.
    const pl::Mesh mesh("Broken", {pl::Vertex{}, pl::Vertex{}, pl::Vertex{}}, {0, 1, 7}, {{0, 3}, {2, 9}});
    EXPECT_EQ(mesh.indices()[2], 0u);
    EXPECT_EQ(mesh.subMeshes()[1].firstIndex + mesh.subMeshes()[1].indexCount, 3u);
    EXPECT_EQ(pl::Log::recent().size(), 2u);
}

}  // namespace
