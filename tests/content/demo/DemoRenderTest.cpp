// The demo scene drawn offscreen: sky, lit ground and the sphere's shadow land where the camera and
// light put them.
#include <stb_image.h>

#include <filesystem>

#include "content/demo/DemoScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/Screenshot.h"

namespace {

// Pixels are four bytes each, row after row from the top, as the image loader delivers them.
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    // Pixel at x, y with y measured from the bottom, as screen points are.
    glm::vec3 at(glm::vec2 p) const {
        // Flips y, because row 0 is the top: in an image 100 high, a point with y 0 reads row 99.
        // Points outside the image are not clamped, so callers must keep within it.
        const int x = static_cast<int>(p.x), y = height - 1 - static_cast<int>(p.y);
        const uint8_t* px = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        return glm::vec3(px[0], px[1], px[2]) / 255.f;
    }
};

Image load(const std::filesystem::path& file) {
    Image img;
    int channels = 0;
    // Asking for 4 channels makes the loader add alpha where the file has none, so the stride of 4
    // in at() holds for any file.
    stbi_uc* data = stbi_load(file.c_str(), &img.width, &img.height, &channels, 4);
    if (!data) return img;
    img.rgba.assign(data, data + static_cast<size_t>(img.width) * img.height * 4);
    // The pixels were copied into the vector above, so the loader's buffer can go.
    stbi_image_free(data);
    return img;
}

// The weights add up to 1, so white gives 1 and black 0.
float luminance(glm::vec3 c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

class DemoRender : public pltest::RenderFixture {};

TEST_F(DemoRender, SkyGroundAndShadowDifferAsLit) {
    content::buildDemoScene(engine().activeScene());
    const auto file = dataDir() / "demo.png";
    // The request has to come before the frames run, with the same count of 3, for the result to
    // be ready below.
    pl::Screenshot::request(file, 3);
    runFrames(3);
    ASSERT_TRUE(pl::Screenshot::lastResult()) << pl::Screenshot::lastResult().message;
    const Image img = load(file);
    ASSERT_EQ(img.width, window_.width());
    ASSERT_EQ(img.height, window_.height());

    const pl::Camera& cam = *pl::Camera::main();
    const glm::vec3 sphere = pl::GameObject::find("Sphere")->transform().position();
    const glm::vec3 dir = pl::GameObject::find("Directional Light")->transform().forward();
    // Follows the light from the sphere's centre down to height 0. With the sphere at height 1 and
    // a direction of (0.5, -1, 0), the factor is -1 and the point lies 0.5 further along x. The
    // light must not be level, or this divides by zero.
    const glm::vec3 shadowPoint = sphere - dir * (sphere.y / dir.y);
    // Lit ground nearer the camera than the shadow, where nothing stands.
    const glm::vec3 litPoint = shadowPoint - glm::vec3(0, 0, 2.5f);

    // Five pixels below the top edge, midway across.
    const glm::vec3 sky = img.at({static_cast<float>(img.width) * 0.5f, static_cast<float>(img.height) - 5.f});
    const glm::vec3 ground = img.at(glm::vec2(cam.worldToScreenPoint(litPoint)));
    const glm::vec3 shadow = img.at(glm::vec2(cam.worldToScreenPoint(shadowPoint)));

    EXPECT_GT(sky.b, sky.g) << "the sky is blue";
    EXPECT_GT(ground.g, ground.b) << "the ground is green";
    EXPECT_LT(luminance(shadow), luminance(ground) * 0.75f) << "the shadow is darker than lit ground";
    EXPECT_GT(shadow.g, shadow.b) << "the shadow is darkened ground, not a hole";
}

}  // namespace
