#pragma once
// Draws the 3D part of a frame with the GL context current: shadow map, lit renderers, sky, see-through
// renderers (far to near, blended), particles.
// Buffers are kept between frames, so a steady frame allocates nothing. The shadow map holds only the
// texels around the casters, and is redrawn only when a caster or the light's view moved: where only
// some casters moved, only the texels they covered or cover now.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/RenderResult.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/ShadowRegion.h"

namespace pl {

class Camera;
class Light;
class Mesh;
class MeshRenderer;

class Renderer {
public:
    Renderer() = default;
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Builds programs and the shadow map; fails with the driver's message.
    RenderResult init();
    /// Renders into the default framebuffer of width × height pixels from the main camera (else the
    /// first enabled one); with no camera, clears to the horizon colour.
    void drawFrame(int width, int height);

    /// Texels a side of the full map over the shadow area; the map drawn is the casters' part of it.
    static constexpr int kShadowMapSize = 2048;

    /// The light's view-projection of the full map, covering shadowDistance in front of the camera
    /// (snapped to texels).
    static glm::mat4 shadowMatrix(const Light& light, const Camera& camera);

private:
    struct Item {
        const MeshRenderer* renderer;
        glm::mat4 model;
        float distance;  // from the camera, for the see-through ones' order
    };
    struct Caster {
        const Mesh* mesh;
        glm::mat4 model;
        TexelRect footprint;  // of the full map
    };
    struct ParticleVertex {
        glm::vec3 position;
        glm::vec2 uv;
        glm::vec4 color;
    };
    void collect(const glm::mat4& viewProj, const glm::vec3& eye);
    /// Culls the casters to the light's view and fits the map to them; false when none casts.
    bool prepareShadows(const Light& light, const Camera& camera);
    void sizeShadowMap(glm::ivec2 size);
    void shadowPass();
    /// The texels to redraw after casters moved in an unchanged map; false when the whole map must be.
    bool findMovedTexels();
    void drawCasters(const TexelRect* within);
    void skyPass(const glm::mat4& viewProj);
    /// Draws `items` lit; see-through ones blended, without writing depth.
    void litPass(const glm::mat4& viewProj, const Camera& camera, const Light* light, bool shadows,
                 const std::vector<Item>& items, bool seeThrough);
    void particlePass(const Camera& camera, const glm::mat4& viewProj);

    ShaderProgram lit_, depth_, sky_, particles_;
    struct LitUniforms {
        int model, normalMatrix, viewProj, color, mainTex, hasTexture, lightDir, lightColor, ambientSky, ambientGround,
            shadowMap, lightViewProj, receiveShadows, shadowStrength, normalBias, shadowTexel, cameraPos, rimColor, rim,
            emission;
    } litU_{};
    int depthMvp_ = -1;
    int skyInvViewProj_ = -1, skyTop_ = -1, skyHorizon_ = -1, skyBelow_ = -1;
    int particleViewProj_ = -1;
    uint32_t shadowFbo_ = 0, shadowTex_ = 0, emptyVao_ = 0, particleVao_ = 0, particleVbo_ = 0;
    glm::ivec2 shadowSize_{0}, shadowOrigin_{0};
    glm::mat4 lightViewProj_{1};
    std::vector<Caster> casters_, drawnCasters_;  // this frame's, and those the map holds
    std::vector<TexelRect> moved_;                // full-map texels to redraw
    glm::mat4 drawnLightViewProj_{0};
    uint32_t generation_ = 0;
    size_t particleCapacity_ = 0;
    std::vector<Item> items_, seeThrough_;
    std::vector<ParticleVertex> particleVertices_;
};

}  // namespace pl
