// The generated shapes face outward and fill the size they are asked for, also when composed.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/Primitives.h"

namespace {

/// Triangles whose winding disagrees with their vertices' normals (seen from outside: counter-clockwise).
int inwardTriangles(const pl::Mesh& mesh) {
    int inward = 0;
    const auto& v = mesh.vertices();
    const auto& i = mesh.indices();
    for (size_t t = 0; t + 2 < i.size(); t += 3) {
        // For a triangle wound counter-clockwise this cross product points towards the viewer, so
        // on an outward-facing surface it agrees with the normals.
        const glm::vec3 face = glm::cross(v[i[t + 1]].position - v[i[t]].position, v[i[t + 2]].position - v[i[t]].position);
        // The three normals are summed without normalising because just the sign of the dot
        // product matters. A triangle without area gives 0 and is not counted as inward.
        const glm::vec3 normal = v[i[t]].normal + v[i[t + 1]].normal + v[i[t + 2]].normal;
        if (glm::dot(face, normal) < 0) ++inward;
    }
    return inward;
}

TEST(ShapesTest, EachShapeFacesOutwardAndSpansItsSize) {
    struct Case {
        const char* name;
        std::shared_ptr<const pl::Mesh> mesh;
        glm::vec3 lo, hi;
    };
    // The bounds follow from the arguments: the torus reaches 0.4 + 0.1 = 0.5 sideways and 0.1 up,
    // and a rounded box reaches half its size whatever its radius. A radius of 5 on a box 0.2
    // thick must still end at 0.1.
    const Case cases[] = {
        {"torus", pl::torusMesh(0.4f, 0.1f), {-0.5f, -0.1f, -0.5f}, {0.5f, 0.1f, 0.5f}},
        {"rounded box", pl::roundedBoxMesh({2, 1, 0.5f}, 0.1f), {-1, -0.5f, -0.25f}, {1, 0.5f, 0.25f}},
        {"rounded box, radius past its half", pl::roundedBoxMesh({1, 1, 0.2f}, 5), {-0.5f, -0.5f, -0.1f}, {0.5f, 0.5f, 0.1f}},
        {"frustum", pl::coneMesh(0.5f, 0.2f, true), {-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}},
        {"wheel", pl::wheelMesh(), {-0.5f, -0.225f, -0.5f}, {0.5f, 0.225f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(inwardTriangles(*c.mesh), 0);
        for (int a = 0; a < 3; ++a) {
            EXPECT_NEAR(c.mesh->boundsMin()[a], c.lo[a], 1e-3f);
            EXPECT_NEAR(c.mesh->boundsMax()[a], c.hi[a], 1e-3f);
        }
    }
    EXPECT_EQ(pl::wheelMesh()->subMeshes().size(), 2u) << "tyre and hub take their own materials";
}

TEST(ShapesTest, ComposedPartsKeepTheirSubMeshesAndFaceOutwardWhenMirroredOrUnscaled) {
    pl::MeshBuilder b;
    b.append(*pl::primitiveMesh(pl::PrimitiveType::Box), glm::translate(glm::mat4(1), {2, 0, 0}));
    b.nextSubMesh();
    // The negative x scale mirrors the sphere, which reverses the winding of its triangles. The
    // check for inward triangles below fails unless append turns them back.
    b.append(*pl::primitiveMesh(pl::PrimitiveType::Sphere), glm::scale(glm::mat4(1), {-1, 2, 1}));
    // Unscaling divides positions by these factors, unevenly per axis, so the normals need their
    // own correction to stay on the outer side of the faces.
    b.unscale({2, 4, 1});
    const auto mesh = b.build("Parts");
    ASSERT_EQ(mesh->subMeshes().size(), 2u);
    // The first range must hold the box's indices and nothing of the sphere, which was appended
    // after nextSubMesh.
    EXPECT_EQ(mesh->subMeshes()[0].indexCount, pl::primitiveMesh(pl::PrimitiveType::Box)->indices().size());
    EXPECT_EQ(inwardTriangles(*mesh), 0);
    EXPECT_NEAR(mesh->boundsMax().x, 1.25f, 1e-4f);  // the box's far side at 2.5, halved
    EXPECT_NEAR(mesh->boundsMax().y, 0.25f, 1e-4f);  // the sphere 2 high, a quarter of it
}

}  // namespace
