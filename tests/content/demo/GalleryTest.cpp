// The characters gallery drawn offscreen: every clip on its own character, heads on the moving marker.
#include <filesystem>

#include "content/demo/CharactersGallery.h"
#include "platform/anim/AnimFixture.h"
#include "platform/anim/Clip.h"
#include "platform/anim/HumanoidIK.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/Screenshot.h"

namespace {

using namespace pl;

class GalleryTest : public pltest::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        engine().addModule(&animation_);
    }
    AnimationModule animation_;
};

TEST_F(GalleryTest, ThirtyCharactersPlayTheirClipsAndWatchTheMarker) {
    content::buildCharactersGallery(engine().activeScene());
    const auto file = dataDir() / "gallery.png";
    Screenshot::request(file, 40);
    runFrames(40);
    ASSERT_TRUE(Screenshot::lastResult()) << Screenshot::lastResult().message;
    EXPECT_TRUE(std::filesystem::exists(file));
    if (const char* keep = std::getenv("PL_GALLERY_PNG"))
        std::filesystem::copy_file(file, keep, std::filesystem::copy_options::overwrite_existing);

    const glm::vec3 marker = GameObject::find("LookTarget")->transform().position();
    int facing = 0;
    for (const Clip& clip : clipsFor(RigKind::Humanoid)) {
        GameObject* character = GameObject::find(clip.name);
        ASSERT_TRUE(character) << clip.name;
        EXPECT_EQ(character->getComponent<Animator>()->clip().name, clip.name);
        const Transform* head =
            character->transform().find("Pelvis")->find("Spine")->find("Chest")->find("Neck")->find("Head");
        ASSERT_TRUE(head);
        if (pltest::angleBetween(head->forward(), marker - head->position()) < 5.f) ++facing;
    }
    // Those the marker passes behind (out of a neck's reach) may not face it exactly; most do.
    EXPECT_GE(facing, 24);
}

}  // namespace
