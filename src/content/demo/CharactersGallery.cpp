/*
 * Lays out one figure per humanoid clip in rows of five, with camera and ground placed to suit the
 * number of rows. The moving marker is created before the figures because each one's LookAtTarget
 * takes its transform. Each figure is then built, named, placed, turned to the camera and
 * triggered with its clip's name, and a few poses get a prop to sit on or hang from.
 */
#include "content/demo/CharactersGallery.h"

#include <cmath>
#include <string>

#include <glm/gtc/constants.hpp>

#include "content/figures/Figure.h"
#include "content/figures/FigureVariety.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Clip.h"
#include "platform/anim/LookAtTarget.h"
#include "platform/anim/PathMover.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"

namespace content {
namespace {

constexpr int kColumns = 5;
constexpr float kSpacingX = 1.4f, kSpacingZ = 1.9f;

// Position and scale are local to the parent, so a prop turns with its figure.
pl::GameObject& prop(pl::PrimitiveType type, const char* name, pl::Transform& parent, glm::vec3 at, glm::vec3 scale,
                     glm::vec4 color) {
    pl::GameObject& go = pl::createPrimitive(type, name, &parent);
    go.transform().setLocalPosition(at);
    go.transform().setLocalScale(scale);
    go.getComponent<pl::MeshRenderer>()->material().color = color;
    return go;
}


}  // namespace

void buildCharactersGallery(pl::Scene&) {
    const auto clips = pl::clipsFor(pl::RigKind::Humanoid);
    // Rounds up so that a partly filled last row counts: 30 clips give 34 / 5 = 6 rows, and depth
    // is 5 * 1.9 = 9.5.
    const int rows = static_cast<int>((clips.size() + kColumns - 1) / kColumns);
    const float depth = static_cast<float>(rows - 1) * kSpacingZ;

    pl::GameObject& cam = pl::GameObject::create("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 10.5f, -9.f});
    // Aims at the middle of the grid's depth. The position is set first because the direction is
    // worked out from it.
    cam.transform().lookAt({0, 0.2f, depth * 0.5f});
    cam.addComponent<pl::Camera>().fieldOfView = 52;

    pl::GameObject& sun = pl::GameObject::create("Directional Light");
    sun.transform().setEulerAngles({50, 30, 0});
    sun.addComponent<pl::Light>();

    pl::GameObject& ground = pl::createPrimitive(pl::PrimitiveType::Plane, "Ground");
    ground.transform().setLocalScale({4, 1, 4});
    ground.transform().setPosition({0, 0, depth / 2});
    ground.getComponent<pl::MeshRenderer>()->material().color = {0.55f, 0.72f, 0.45f, 1};
    ground.getComponent<pl::MeshRenderer>()->castShadows = false;

    // A marker circling in front of the crowd, low enough that the heads visibly follow it.
    pl::GameObject& target = pl::createPrimitive(pl::PrimitiveType::Sphere, "LookTarget");
    target.transform().setLocalScale(glm::vec3(0.3f));
    target.getComponent<pl::MeshRenderer>()->material().color = {1, 0.85f, 0.1f, 1};
    pl::PathSettings orbit;
    // A closed lap of 24 points, without repeating the first since the path loops. Height follows
    // sin(2a), so the marker bobs twice a lap between 2.0 and 3.2; z stays between -2.7 and -0.3,
    // in front of the first row at z 0.
    for (int k = 0; k < 24; ++k) {
        const float a = glm::two_pi<float>() * static_cast<float>(k) / 24;
        orbit.points.push_back({3.2f * std::cos(a), 2.6f + 0.6f * std::sin(2 * a), -1.5f + 1.2f * std::sin(a)});
    }
    orbit.speed = 2.5f;
    orbit.loop = true;
    orbit.faceForward = false;
    target.transform().setPosition(orbit.points.front());
    target.addComponent<pl::PathMover>(orbit);

    for (size_t i = 0; i < clips.size(); ++i) {
        // The seed depends on the index, and the same value picks the style and times the blinks.
        const uint32_t seed = figureSeed("gallery", i);
        pl::HumanoidRig rig = buildFigure(nullptr, pickFigureStyle(seed), seed).rig;
        pl::GameObject& root = *rig.skeleton.root;
        root.setName(std::string(clips[i].name));
        // Columns are centred on x 0: column 0 stands at -2 * 1.4 = -2.8 and column 4 at 2.8.
        // Later rows lie farther from the camera.
        const int col = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
        root.transform().setPosition(
            {(static_cast<float>(col) - (kColumns - 1) / 2.f) * kSpacingX, 0, static_cast<float>(row) * kSpacingZ});
        root.transform().setEulerAngles({0, 180, 0});  // facing the camera
        // The clip's name doubles as the animator's trigger.
        rig.animator().setTrigger(clips[i].name);
        root.addComponent<pl::LookAtTarget>(&target.transform());
        // Props are chosen by clip name, so a renamed clip loses its prop until the name is
        // changed here too. The stool's centre at 0.22 is half its height of 0.44, which puts its
        // foot at the figure's ground level.
        if (clips[i].name == "Sitting" || clips[i].name == "SittingClap")
            prop(pl::PrimitiveType::Box, "Stool", root.transform(), {0, 0.22f, -0.05f}, {0.45f, 0.44f, 0.4f},
                 {0.5f, 0.35f, 0.2f, 1});
        // The cylinder stands along Y; the quarter turn about Z lays it across the figure as a
        // bar.
        if (clips[i].name == "Hang")
            prop(pl::PrimitiveType::Cylinder, "Bar", root.transform(), {0, 2.15f, 0}, {0.06f, 0.6f, 0.06f},
                 {0.6f, 0.6f, 0.65f, 1})
                .transform()
                .setLocalEulerAngles({0, 0, 90});
    }
}

}  // namespace content
