// One frame of the demo scene plus 200 primitives through the engine (input, updates, renderer, present)
// against a minimal raw-GL loop drawing the same meshes with the same programs, both finished with glFinish.
// The scene stands still, so both draw the shadow map (fitted to the casters) once and keep it.
#include <epoxy/gl.h>

#include <cstdio>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "content/demo/DemoScene.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputModule.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderModule.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/Shaders.h"
#include "platform/render/ShadowRegion.h"
#include "platform/render/Window.h"
#include "support/Ratio.h"

namespace {

// Lays the extra objects out in rows of 20 and cycles through the four shapes, so a count of 200
// gives 50 of each in ten rows. For i = 45 the column is 5 and the row 2, which puts a Sphere at x
// = -3.25, z = 7.4.
void addPrimitives(int count) {
    const pl::PrimitiveType types[] = {pl::PrimitiveType::Box, pl::PrimitiveType::Sphere, pl::PrimitiveType::Capsule,
                                       pl::PrimitiveType::Cylinder};
    for (int i = 0; i < count; ++i) {
        pl::GameObject& go = pl::createPrimitive(types[i % 4], "Extra");
        go.transform().setPosition(
            {-7.f + static_cast<float>(i % 20) * 0.75f, 0.5f, 5.f + static_cast<float>(i / 20) * 1.2f});
        go.transform().setLocalScale(glm::vec3(0.5f));
        // Red rises with the column, from 0.3 to 0.87, so neighbours in a row differ in colour.
        go.getComponent<pl::MeshRenderer>()->material().color = {0.3f + 0.03f * static_cast<float>(i % 20), 0.5f, 0.6f,
                                                                 1};
    }
}

// The same passes as the renderer, written straight against GL with everything prepared up front.
class RawLoop {
public:
    // Copies everything frame() needs out of the live scene, so later changes to the camera, the
    // light or a transform do not reach the raw loop. It needs a current GL context and an
    // existing main camera and light, which it dereferences unchecked. It returns false only when
    // a program fails to build, before any texture or framebuffer is made.
    bool init() {
        if (!lit_.build("lit", pl::shaders::kLitVertex, pl::shaders::kLitFragment) ||
            !depth_.build("depth", pl::shaders::kDepthVertex, pl::shaders::kDepthFragment) ||
            !sky_.build("sky", pl::shaders::kSkyVertex, pl::shaders::kSkyFragment))
            return false;
        const pl::Camera& cam = *pl::Camera::main();
        const pl::Light& light = *pl::Light::main();
        viewProj_ = cam.projectionMatrix() * cam.viewMatrix();
        // Starts from the renderer's own shadow matrix and map size; the casters added below then
        // decide the final matrix and size.
        pl::ShadowRegionBuilder region(pl::Renderer::shadowMatrix(light, cam), pl::Renderer::kShadowMapSize);
        std::vector<Draw> casters;
        for (const pl::MeshRenderer* r : pl::MeshRenderer::enabledRenderers()) {
            const glm::mat4 m = r->transform().localToWorldMatrix();
            const pl::Mesh* mesh = r->mesh().get();
            // The inverse transpose keeps normals perpendicular to their surface under uneven
            // scale: a scale of (2, 1, 1) gives a normal scale of (0.5, 1, 1). Only the first
            // material's colour is taken, because each mesh is drawn in one call.
            const Draw d{mesh, m, glm::transpose(glm::inverse(glm::mat3(m))), r->materials()[0].color};
            // Camera culling fills only the list of visible draws. Casters are tested separately,
            // since an object outside the view can still throw its shadow into it.
            if (!pl::outsideClip(viewProj_ * m, mesh->boundsMin(), mesh->boundsMax())) draws_.push_back(d);
            // castShadows is tested first so that a mesh without a shadow is never added to the
            // region and cannot influence its fit.
            if (r->castShadows && region.add(m, mesh->boundsMin(), mesh->boundsMax())) casters.push_back(d);
        }
        // Must follow the last add(), and must precede the texture and the shadow pass, which use
        // the fitted size and matrix.
        const pl::ShadowRegion fitted = region.finish();
        lightViewProj_ = fitted.lightViewProj;
        shadowSize_ = fitted.size;
        lightDir_ = glm::normalize(light.transform().forward());
        lightColor_ = light.color * light.intensity;
        shadowStrength_ = light.shadowStrength;
        const glm::ivec2 size = shadowSize_;
        glGenTextures(1, &shadowTex_);
        glBindTexture(GL_TEXTURE_2D, shadowTex_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size.x, size.y, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
        // The default minifying filter expects mipmaps; with only level 0 allocated, the texture
        // would be incomplete without this.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Makes a shadow sampler return the result of a depth comparison instead of the stored
        // depth; with linear filtering, neighbouring results can be blended.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glGenFramebuffers(1, &fbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTex_, 0);
        // The framebuffer has depth only, so colour output is switched off. This setting belongs
        // to fbo_ and leaves the window's framebuffer alone.
        glDrawBuffer(GL_NONE);
        // drawShadowMap uses this location, so it is looked up first.
        depthMvp_ = depth_.uniform("uMvp");
        drawShadowMap(casters);
        // A core profile refuses to draw without a bound vertex array, even when the draw reads no
        // attributes, as the sky's does not.
        glGenVertexArrays(1, &emptyVao_);
        for (int i = 0; i < kSkyUniforms; ++i) skyU_[i] = sky_.uniform(kSkyNames[i]);
        for (int i = 0; i < kLitUniforms; ++i) litU_[i] = lit_.uniform(kLitNames[i]);
        return true;
    }

    // Draws the meshes first and the sky after them, from the values init() stored; only the
    // ambient and sky colours are read from the current settings. It neither binds a framebuffer
    // nor presents: main() swaps the window afterwards.
    void frame(int width, int height) {
        const pl::RenderSettings& rs = pl::RenderSettings::current();
        glViewport(0, 0, width, height);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
        glEnable(GL_CULL_FACE);
        // Clockwise triangles count as front faces here, the reverse of GL's default; with the
        // default, culling would drop the opposite side.
        glFrontFace(GL_CW);
        lit_.use();
        // The indices into litU_ follow the order of kLitNames, from 0 for uViewProj to 15 for
        // uColor, so the two must change together.
        glUniformMatrix4fv(litU_[0], 1, GL_FALSE, glm::value_ptr(viewProj_));
        glUniformMatrix4fv(litU_[1], 1, GL_FALSE, glm::value_ptr(lightViewProj_));
        glUniform3fv(litU_[2], 1, glm::value_ptr(lightDir_));
        glUniform3fv(litU_[3], 1, glm::value_ptr(lightColor_));
        glUniform3fv(litU_[4], 1, glm::value_ptr(rs.ambientSky));
        glUniform3fv(litU_[5], 1, glm::value_ptr(rs.ambientGround));
        glUniform1f(litU_[6], shadowStrength_);
        glUniform1f(litU_[7], 0.03f);
        // The size of one shadow texel in texture coordinates, per axis because the fitted map
        // need not be square.
        glUniform2f(litU_[8], 1.f / static_cast<float>(shadowSize_.x), 1.f / static_cast<float>(shadowSize_.y));
        // uMainTex reads unit 0 and uShadowMap unit 1. They stay apart even though uHasTexture is
        // 0, since GL rejects a draw in which samplers of different types share a unit.
        glUniform1i(litU_[9], 0);
        glUniform1i(litU_[10], 1);
        glUniform1i(litU_[11], 1);
        glUniform1i(litU_[12], 0);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, shadowTex_);
        // Back to unit 0, so that later texture binds do not replace the shadow map on unit 1.
        glActiveTexture(GL_TEXTURE0);
        const int model = litU_[13], normal = litU_[14], color = litU_[15];
        for (const Draw& d : draws_) {
            glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(d.model));
            glUniformMatrix3fv(normal, 1, GL_FALSE, glm::value_ptr(d.normal));
            glUniform4fv(color, 1, glm::value_ptr(d.color));
            d.mesh->bind();
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(d.mesh->indices().size()), GL_UNSIGNED_INT, nullptr);
        }
        glDisable(GL_CULL_FACE);

        // A sky fragment at the far plane has depth 1, equal to the cleared depth, and would fail
        // GL_LESS. Depth writes are off because nothing behind the sky remains to be hidden.
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_FALSE);
        sky_.use();
        glUniformMatrix4fv(skyU_[0], 1, GL_FALSE, glm::value_ptr(glm::inverse(viewProj_)));
        glUniform3fv(skyU_[1], 1, glm::value_ptr(rs.skyTop));
        glUniform3fv(skyU_[2], 1, glm::value_ptr(rs.skyHorizon));
        glUniform3fv(skyU_[3], 1, glm::value_ptr(rs.skyBelow));
        glBindVertexArray(emptyVao_);
        // No attributes are supplied, so the vertex shader has to derive the three positions by
        // itself.
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glDepthFunc(GL_LESS);
        // glClear obeys the depth mask, so leaving it off would keep the next frame from clearing
        // its depth.
        glDepthMask(GL_TRUE);
        glDisable(GL_DEPTH_TEST);
    }

private:
    // The mesh is borrowed: a Draw is valid only while the scene keeps that mesh alive. The other
    // fields are copies.
    struct Draw {
        const pl::Mesh* mesh;
        glm::mat4 model;
        glm::mat3 normal;
        glm::vec4 color;
    };
    std::vector<Draw> draws_;

    // Expects init() to have bound fbo_ and set the size, the matrix and depthMvp_. It leaves the
    // window's framebuffer bound.
    void drawShadowMap(const std::vector<Draw>& casters) {
        glViewport(0, 0, shadowSize_.x, shadowSize_.y);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pushes the stored depth slightly away from the light, more on steep slopes, so that lit
        // surfaces do not shadow themselves.
        glPolygonOffset(2.f, 4.f);
        depth_.use();
        for (const Draw& d : casters) {
            glUniformMatrix4fv(depthMvp_, 1, GL_FALSE, glm::value_ptr(lightViewProj_ * d.model));
            d.mesh->bind();
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(d.mesh->indices().size()), GL_UNSIGNED_INT, nullptr);
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    pl::ShaderProgram lit_, depth_, sky_;
    glm::mat4 viewProj_{1}, lightViewProj_{1};
    glm::vec3 lightDir_{0}, lightColor_{0};
    float shadowStrength_ = 0;
    glm::ivec2 shadowSize_{0};
    uint32_t shadowTex_ = 0, fbo_ = 0, emptyVao_ = 0;
    static constexpr int kSkyUniforms = 4, kLitUniforms = 16;
    static constexpr const char* kSkyNames[kSkyUniforms] = {"uInvViewProj", "uTop", "uHorizon", "uBelow"};
    static constexpr const char* kLitNames[kLitUniforms] = {
        "uViewProj",       "uLightViewProj", "uLightDir",     "uLightColor", "uAmbientSky", "uAmbientGround",
        "uShadowStrength", "uNormalBias",    "uShadowTexel",  "uMainTex",    "uShadowMap",  "uReceiveShadows",
        "uHasTexture",     "uModel",         "uNormalMatrix", "uColor"};
    int depthMvp_ = -1;
    int skyU_[kSkyUniforms] = {};
    int litU_[kLitUniforms] = {};
};

}  // namespace

int main() {
    pl::Window window;
    if (auto opened = window.open(); !opened) {
        std::fprintf(stderr, "render_frame: %s\n", opened.message.c_str());
        return 1;
    }
    // Lives outside the block so the result survives it. The block destroys the modules and then
    // the engine before window.close() is called.
    bool ok = false;
    {
        pl::Engine engine({1.f / 60.f, 0});
        pl::InputModule input(&window);
        pl::RenderModule render(&window);
        if (!render.status()) {
            std::fprintf(stderr, "render_frame: %s\n", render.status().message.c_str());
            return 1;
        }
        engine.addModule(&input);
        engine.addModule(&render);
        content::buildDemoScene(engine.activeScene());
        pl::GameObject::find("Fountain")->setActive(false);  // the raw loop draws meshes only
        addPrimitives(200);
        // Lets the engine update the scene before init() copies it, and keeps its first frames out
        // of the measurement.
        engine.runFrames(2);
        RawLoop raw;
        if (!raw.init()) {
            std::fprintf(stderr, "render_frame: the raw loop's programs do not build\n");
            return 1;
        }
        ok = bench::compare(
            "render_frame",
            [&] {
                engine.runFrame();
                // Waits for the GPU, so each side pays for its own drawing instead of leaving
                // queued work to the other side's timing.
                glFinish();
            },
            [&] {
                raw.frame(window.width(), window.height());
                // The engine presents inside runFrame(), so the raw side has to swap here to carry
                // the same cost.
                window.swap();
                glFinish();
            },
            1.5);
    }
    window.close();
    return ok ? 0 : 1;
}
