/*
 * Checks the meshes and texels that images produce, without drawing them. populateMesh yields a
 * flat list of triangles, which cover() reduces to an area and a centroid. The fill tests go
 * through filled(), which sets the fill properties on one lazily made image and rebuilds the
 * shared mesh_. The sliced test also looks at single vertices, and the sprite test reads only RGBA
 * bytes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UiFixture.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

using pl::FillMethod;
using pl::Image;
using pl::UiVertex;

struct Coverage {
    float area = 0;
    glm::vec2 centroid{0};
};

// Takes each triangle's area as half the absolute cross product, so winding does not matter, but
// overlapping triangles count twice. The centroid is the area-weighted mean of the triangle
// centres. Two triangles making up a 400x200 rect add 40000 each, 80000 in all; an empty mesh
// leaves area and centroid at zero.
Coverage cover(const std::vector<UiVertex>& mesh) {
    Coverage c;
    glm::vec2 weighted(0);
    for (size_t i = 0; i + 2 < mesh.size(); i += 3) {
        const glm::vec2 a = mesh[i].position, b = mesh[i + 1].position, d = mesh[i + 2].position;
        const float area = std::abs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) * 0.5f;
        c.area += area;
        weighted += area * (a + b + d) / 3.f;
    }
    if (c.area > 0) c.centroid = weighted / c.area;
    return c;
}

class ImageTest : public pltest::UiFixture {
protected:
    Image& image() {
        // Made on first use because root() needs the canvas that SetUp creates. Later calls reuse
        // the image, so properties set by one fill case carry over unless filled() sets them
        // again.
        if (!image_) image_ = &pl::Ui::createImage("Bar", root(), {400, 200}, glm::vec4(1));
        return *image_;
    }
    Coverage filled(FillMethod method, int origin, float amount, bool clockwise = true) {
        Image& i = image();
        i.setType(pl::ImageType::Filled);
        i.setFillMethod(method);
        i.setFillOrigin(origin);
        i.setFillClockwise(clockwise);
        i.setFillAmount(amount);
        // mesh_ outlives the call, so it is emptied to keep an earlier case's triangles out of the
        // sum.
        mesh_.clear();
        i.populateMesh(mesh_, glm::vec4(1));
        return cover(mesh_);
    }
    Image* image_ = nullptr;
    std::vector<UiVertex> mesh_;
};

TEST_F(ImageTest, FillAmountCoversThatShareOfTheRect) {
    struct Case {
        FillMethod method;
        int origin;
        float amount;
    };
    const Case cases[] = {
        {FillMethod::Horizontal, Image::kOriginLeft, 0.3f},    {FillMethod::Horizontal, Image::kOriginRight, 0.7f},
        {FillMethod::Vertical, Image::kOriginBottom, 0.5f},    {FillMethod::Vertical, Image::kOriginTop, 1.f},
        {FillMethod::Radial360, Image::kRadialBottom, 0.125f}, {FillMethod::Radial360, Image::kRadialTop, 0.25f},
        {FillMethod::Radial360, Image::kRadialLeft, 0.5f},     {FillMethod::Radial360, Image::kRadialRight, 0.875f},
        {FillMethod::Radial360, Image::kRadialBottom, 1.f},    {FillMethod::Horizontal, Image::kOriginLeft, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(c.method) << " origin " << c.origin
                                        << " amount " << c.amount);
        // The full rect is 80000 square units: 0.3 must cover 24000 and a radial 0.125 must cover
        // 10000, while 0 must leave nothing.
        EXPECT_NEAR(filled(c.method, c.origin, c.amount).area, 400 * 200 * c.amount, 1.f);
    }
}

TEST_F(ImageTest, FillGrowsFromItsOriginInItsDirection) {
    // Image spans x -200..200, y -100..100 around its pivot.
    EXPECT_NEAR(filled(FillMethod::Horizontal, Image::kOriginRight, 0.25f).centroid.x, 150, 0.01f);
    // The top half spans y 0..100, so its middle is 50; likewise the right quarter above spans x
    // 100..200 with its middle at 150.
    EXPECT_NEAR(filled(FillMethod::Vertical, Image::kOriginTop, 0.5f).centroid.y, 50, 0.01f);
    const Coverage cw = filled(FillMethod::Radial360, Image::kRadialBottom, 0.25f, true);
    EXPECT_LT(cw.centroid.x, 0);  // from the bottom, clockwise on screen sweeps through the left
    EXPECT_LT(cw.centroid.y, 0);
    // The same quarter turn mirrored: it still starts at the bottom but fills the lower right
    // quadrant.
    const Coverage ccw = filled(FillMethod::Radial360, Image::kRadialBottom, 0.25f, false);
    EXPECT_GT(ccw.centroid.x, 0);
    EXPECT_LT(ccw.centroid.y, 0);
}

TEST_F(ImageTest, FillAmountIsClamped) {
    image().setFillAmount(1.5f);
    EXPECT_EQ(image().fillAmount(), 1.f);
    image().setFillAmount(-1);
    EXPECT_EQ(image().fillAmount(), 0.f);
}

TEST_F(ImageTest, SlicedRoundedRectKeepsCornersAtAnySize) {
    pl::SpritePtr sprite = pl::SpriteFactory::roundedRect(64, 64, 24);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->border(), glm::vec4(24));
    const auto& px = sprite->texture().pixels();
    EXPECT_EQ(px[3], 0);                         // the corner pixel is outside the rounding
    // Texels are four bytes with alpha last, in rows of 64, so column 32 of row 32 has its alpha
    // at (2048 + 32) * 4 + 3 = 8323.
    EXPECT_EQ(px[(32 * 64 + 32) * 4 + 3], 255);  // the middle is solid

    Image& i = image();
    i.setSprite(sprite);
    i.setType(pl::ImageType::Sliced);
    mesh_.clear();
    i.populateMesh(mesh_, glm::vec4(1));
    // Nine pieces of two triangles, six vertices each, make 54.
    ASSERT_EQ(mesh_.size(), 9u * 6u);
    EXPECT_NEAR(cover(mesh_).area, 400 * 200, 0.5f);
    // The bottom-left piece is exactly the sprite's corner, unstretched.
    EXPECT_EQ(mesh_[0].position, glm::vec2(-200, -100));
    // The 24-texel border takes 24 units: -200 + 24 = -176 and -100 + 24 = -76.
    EXPECT_EQ(mesh_[2].position, glm::vec2(-176, -76));
    EXPECT_NEAR(mesh_[2].uv.x, 24.f / 64.f, 1e-6f);
}

TEST_F(ImageTest, ProceduralSpritesAreWhiteShapesWithSoftEdges) {
    for (const pl::SpritePtr& s :
         {pl::SpriteFactory::circle(48), pl::SpriteFactory::ring(48, 6), pl::SpriteFactory::crosshair(64),
          pl::SpriteFactory::hand(64), pl::SpriteFactory::arrowUp(48), pl::SpriteFactory::star(48),
          pl::SpriteFactory::wifi(64)}) {
        SCOPED_TRACE(s->name());
        int solid = 0, clear = 0;
        const auto& px = s->texture().pixels();
        for (size_t k = 0; k < px.size(); k += 4) {
            EXPECT_EQ(px[k], 255);
            // The comparisons add 0 or 1, so a partly transparent edge texel counts as neither
            // solid nor clear.
            solid += px[k + 3] == 255;
            clear += px[k + 3] == 0;
        }
        EXPECT_GT(solid, 0);
        EXPECT_GT(clear, 0);
        EXPECT_EQ(px[3], 0);  // corners are always outside the shape
    }
}

}  // namespace
