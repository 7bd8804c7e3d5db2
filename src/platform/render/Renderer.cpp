/*
 * Draws a frame by culling and sorting the mesh renderers, refreshing the shadow map, then running
 * the lit, sky, see-through and particle passes, which test against the depth the opaque pass
 * leaves. init() has to succeed before drawFrame(), since it creates the programs, shadow texture
 * and buffers the passes bind. prepareShadows() gathers this frame's casters and light matrix,
 * findMovedTexels() compares them with the record of what the map was last drawn with, and
 * shadowPass() redraws the difference and renews that record. The passes hand GL state on to one
 * another, so what one restores at its end matters to the next.
 */
#include "platform/render/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/GpuContext.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Shaders.h"
#include "platform/render/ShadowRegion.h"
#include "platform/render/Texture.h"

namespace pl {
namespace {
constexpr float kCasterReach = 50;    // world units behind the shadow area that still cast into it
constexpr float kNormalBias = 0.03f;  // world units along the normal before the shadow lookup
constexpr size_t kMaxMovedRects = 8;  // more moved places are redrawn as the one rectangle around them

const Camera* drawingCamera() {
    if (const Camera* main = Camera::main()) return main;
    const auto& all = Camera::enabledCameras();
    return all.empty() ? nullptr : all.front();
}

// The mesh must already be bound: with an element buffer in place, GL reads the pointer argument
// as a byte offset, so firstIndex 6 becomes byte 24.
void drawSubMesh(const SubMesh& s) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(s.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<uintptr_t>(s.firstIndex) * sizeof(uint32_t)));
}
}  // namespace

// The names belong to the context generation recorded in init(), so they are deleted only while
// that one is alive. Names still 0, as after an init() that stopped early, are ignored by GL.
Renderer::~Renderer() {
    if (!gpu::alive(generation_)) return;
    glDeleteFramebuffers(1, &shadowFbo_);
    glDeleteTextures(1, &shadowTex_);
    glDeleteVertexArrays(1, &emptyVao_);
    glDeleteVertexArrays(1, &particleVao_);
    glDeleteBuffers(1, &particleVbo_);
}

RenderResult Renderer::init() {
    if (auto r = lit_.build("lit", shaders::kLitVertex, shaders::kLitFragment); !r) return r;
    if (auto r = depth_.build("depth", shaders::kDepthVertex, shaders::kDepthFragment); !r) return r;
    if (auto r = sky_.build("sky", shaders::kSkyVertex, shaders::kSkyFragment); !r) return r;
    if (auto r = particles_.build("particles", shaders::kParticleVertex, shaders::kParticleFragment); !r) return r;
    const ShaderProgram& l = lit_;
    // Filled by position, so this list must keep the member order of LitUniforms. All members are
    // int, and a swapped pair would compile and send values to the wrong uniform.
    litU_ = {l.uniform("uModel"),          l.uniform("uNormalMatrix"),   l.uniform("uViewProj"),
             l.uniform("uColor"),          l.uniform("uMainTex"),        l.uniform("uHasTexture"),
             l.uniform("uLightDir"),       l.uniform("uLightColor"),     l.uniform("uAmbientSky"),
             l.uniform("uAmbientGround"),  l.uniform("uShadowMap"),      l.uniform("uLightViewProj"),
             l.uniform("uReceiveShadows"), l.uniform("uShadowStrength"), l.uniform("uNormalBias"),
             l.uniform("uShadowTexel"),    l.uniform("uCameraPos"),      l.uniform("uRimColor"),
             l.uniform("uRim"),            l.uniform("uEmission")};
    depthMvp_ = depth_.uniform("uMvp");
    skyInvViewProj_ = sky_.uniform("uInvViewProj");
    skyTop_ = sky_.uniform("uTop");
    skyHorizon_ = sky_.uniform("uHorizon");
    skyBelow_ = sky_.uniform("uBelow");
    particleViewProj_ = particles_.uniform("uViewProj");

    generation_ = gpu::generation();
    glGenTextures(1, &shadowTex_);
    glBindTexture(GL_TEXTURE_2D, shadowTex_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // With a compare mode set, a shadow sampler returns the outcome of comparing a reference depth
    // with the stored one, not the depth itself. Linear filtering can then blend the outcomes of
    // neighbouring texels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    sizeShadowMap(glm::ivec2(ShadowRegionBuilder::kMinSize));  // resized to what the casters need
    glGenFramebuffers(1, &shadowFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTex_, 0);
    // The framebuffer has depth and no colour attachment. Naming no draw or read buffer keeps GL
    // versions that check these from reporting it incomplete.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) return RenderResult::failure("shadow map framebuffer is incomplete");

    // The sky triangle reads no vertex attributes, but a core profile context still refuses to
    // draw without a vertex array bound.
    glGenVertexArrays(1, &emptyVao_);
    glGenVertexArrays(1, &particleVao_);
    glGenBuffers(1, &particleVbo_);
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
    // Locations 0, 1 and 2 must match the inputs of the particle vertex shader. The vertex array
    // remembers the buffer by name, so particlePass() can reallocate its storage without repeating
    // this setup.
    const auto stride = static_cast<GLsizei>(sizeof(ParticleVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(ParticleVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ParticleVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ParticleVertex, color)));
    glBindVertexArray(0);
    return {};
}

// Worked example: shadowDistance 40 gives radius 20, so the map covers a 40 by 40 square centred
// 20 units ahead of the camera. The light's eye sits 70 units back from that centre and the depth
// range is 0 to 90, which ends 20 units beyond it. The lower bound of 1 on the distance keeps the
// projection from collapsing to zero size.
glm::mat4 Renderer::shadowMatrix(const Light& light, const Camera& camera) {
    const float radius = std::max(light.shadowDistance, 1.f) * 0.5f;
    const glm::vec3 dir = glm::normalize(light.transform().forward());
    const glm::vec3 centre = camera.transform().position() + camera.transform().forward() * radius;
    // lookAt needs an up vector that is not parallel to the view direction, so a nearly vertical
    // light uses Z instead of Y.
    const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::mat4 view = glm::lookAt(centre - dir * (radius + kCasterReach), centre, up);
    glm::mat4 proj = glm::ortho(-radius, radius, -radius, radius, 0.f, 2.f * radius + kCasterReach);
    // Moving the camera slides the map by whole texels, so shadow edges do not crawl.
    const glm::vec4 origin = proj * view * glm::vec4(0, 0, 0, 1) * (kShadowMapSize * 0.5f);
    // Clip space is 2 wide over 2048 texels, so a world origin landing at texel 300.3 is shifted
    // by -0.3 × 2 / 2048, about -0.0003. Adding this to the translation column is enough because w
    // stays 1 in an orthographic projection.
    const glm::vec2 offset = (glm::round(glm::vec2(origin)) - glm::vec2(origin)) * (2.f / kShadowMapSize);
    proj[3][0] += offset.x;
    proj[3][1] += offset.y;
    return proj * view;
}

void Renderer::collect(const glm::mat4& viewProj, const glm::vec3& eye) {
    items_.clear();
    seeThrough_.clear();
    for (const MeshRenderer* r : MeshRenderer::enabledRenderers()) {
        if (!r->mesh() || r->materials().empty()) continue;
        const glm::mat4& model = r->transform().localToWorldMatrix();
        if (outsideClip(viewProj * model, r->mesh()->boundsMin(), r->mesh()->boundsMax())) continue;
        const auto& mats = r->materials();
        // One material with alpha below 1 sends the whole renderer to the see-through list, its
        // opaque sub-meshes included.
        const bool clear = std::any_of(mats.begin(), mats.end(), [](const Material& m) { return m.color.a < 1; });
        (clear ? seeThrough_ : items_).push_back({r, model, glm::distance(eye, glm::vec3(model[3]))});
    }
    // Blending needs what lies behind to be drawn first. The distance is taken to the object's
    // origin, not to its nearest surface.
    std::sort(seeThrough_.begin(), seeThrough_.end(),
              [](const Item& a, const Item& b) { return a.distance > b.distance; });
}

// Walks all enabled renderers rather than items_, because an object outside the camera's view can
// still throw its shadow into it. The footprints are kept in texels of the full map, so they stay
// comparable between frames even when the fitted part moves.
bool Renderer::prepareShadows(const Light& light, const Camera& camera) {
    ShadowRegionBuilder region(shadowMatrix(light, camera), kShadowMapSize);
    casters_.clear();
    for (const MeshRenderer* r : MeshRenderer::enabledRenderers()) {
        if (!r->castShadows || !r->mesh() || r->materials().empty()) continue;
        const Mesh& mesh = *r->mesh();
        const glm::mat4& model = r->transform().localToWorldMatrix();
        if (const auto footprint = region.add(model, mesh.boundsMin(), mesh.boundsMax()))
            casters_.push_back({&mesh, model, *footprint});
    }
    const ShadowRegion fitted = region.finish();
    // Leaving here keeps the drawn map and its record untouched, so a later frame that matches the
    // record can use the map again.
    if (fitted.size.x == 0) return false;
    lightViewProj_ = fitted.lightViewProj;
    shadowOrigin_ = fitted.origin;
    // Reallocating discards the map's contents and forces a full redraw, so it is done only when
    // the size differs.
    if (fitted.size != shadowSize_) sizeShadowMap(fitted.size);
    return true;
}

// The texture keeps its name, so it stays attached to shadowFbo_ and the framebuffer needs no
// rebuilding. Clearing the record and zeroing the drawn matrix make findMovedTexels() ask for a
// full redraw.
void Renderer::sizeShadowMap(glm::ivec2 size) {
    shadowSize_ = size;
    drawnCasters_.clear();  // the new texture holds nothing yet
    drawnLightViewProj_ = glm::mat4(0);
    glBindTexture(GL_TEXTURE_2D, shadowTex_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size.x, size.y, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
}

// True with moved_ empty means that nothing changed. Casters are compared by index, so a different
// count or another mesh at some index gives up on a partial redraw, as does any change of the
// light's matrix.
bool Renderer::findMovedTexels() {
    moved_.clear();
    if (lightViewProj_ != drawnLightViewProj_ || casters_.size() != drawnCasters_.size()) return false;
    for (size_t i = 0; i < casters_.size(); ++i) {
        const Caster &now = casters_[i], &drawn = drawnCasters_[i];
        if (now.mesh != drawn.mesh) return false;
        if (now.model == drawn.model) continue;
        // The old place has to be cleared and the new one drawn: a footprint going from texels
        // 10–20 to 15–25 along one axis yields 10–25.
        TexelRect rect = now.footprint.unite(drawn.footprint);
        // Overlapping places become one, so no texel is cleared and drawn twice.
        for (auto it = moved_.begin(); it != moved_.end();)
            if (it->overlaps(rect)) {
                rect = rect.unite(*it);
                it = moved_.erase(it);
            } else {
                ++it;
            }
        moved_.push_back(rect);
    }
    // Each rectangle costs a clear and a walk over the casters, so a ninth one collapses the list
    // into a single bounding rectangle.
    if (moved_.size() > kMaxMovedRects) {
        TexelRect all = moved_.front();
        for (const TexelRect& r : moved_) all = all.unite(r);
        moved_.assign(1, all);
    }
    return true;
}

void Renderer::shadowPass() {
    const bool onlyMoved = findMovedTexels();
    if (onlyMoved && moved_.empty()) return;  // the map holds this already
    // The record is renewed after the comparison above; copying it earlier would make every frame
    // look unchanged.
    drawnCasters_ = casters_;
    drawnLightViewProj_ = lightViewProj_;
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glViewport(0, 0, shadowSize_.x, shadowSize_.y);
    glEnable(GL_DEPTH_TEST);
    // glClear obeys the depth mask, so without this the clears below could leave old depths in
    // place.
    glDepthMask(GL_TRUE);
    // Both sides of a triangle cast, so open or flat meshes throw a shadow whichever way they face
    // the light.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths slightly away from the light, more on steep slopes, so that lit
    // surfaces do not shadow themselves.
    glPolygonOffset(2.f, 4.f);
    depth_.use();
    if (!onlyMoved) {
        glClear(GL_DEPTH_BUFFER_BIT);
        drawCasters(nullptr);
    } else {
        // Cleared and drawn only inside the moved places: each texel gets what a full redraw gives it.
        glEnable(GL_SCISSOR_TEST);
        for (const TexelRect& r : moved_) {
            // Rectangles are in full-map texels, while the texture starts at shadowOrigin_. With
            // origin 450 and size 128, texels 500–600 become 50–150 and are cut to 50–128. A
            // rectangle wholly outside the map ends up empty and is skipped.
            const glm::ivec2 lo = glm::clamp(r.lo - shadowOrigin_, glm::ivec2(0), shadowSize_);
            const glm::ivec2 hi = glm::clamp(r.hi - shadowOrigin_, glm::ivec2(0), shadowSize_);
            if (hi.x <= lo.x || hi.y <= lo.y) continue;
            glScissor(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
            glClear(GL_DEPTH_BUFFER_BIT);
            // Passes the rectangle in full-map texels, the same space as the casters' footprints,
            // not the clamped local one.
            drawCasters(&r);
        }
        // The scissor also limits clears, so leaving it on would restrict the next frame's clear
        // of the window.
        glDisable(GL_SCISSOR_TEST);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Draws all casters when `within` is null, else those whose footprint overlaps it. Casters that
// did not move are included, since the clear of that rectangle erased their depth too.
void Renderer::drawCasters(const TexelRect* within) {
    const Mesh* bound = nullptr;
    for (const Caster& c : casters_) {
        if (within && !c.footprint.overlaps(*within)) continue;
        const glm::mat4 mvp = lightViewProj_ * c.model;
        glUniformMatrix4fv(depthMvp_, 1, GL_FALSE, glm::value_ptr(mvp));
        if (c.mesh != bound) c.mesh->bind();
        bound = c.mesh;
        for (const SubMesh& s : c.mesh->subMeshes()) drawSubMesh(s);
    }
}

void Renderer::skyPass(const glm::mat4& viewProj) {
    // Drawn after the opaque pass at the far plane, so only uncovered pixels are shaded.
    const RenderSettings& rs = RenderSettings::current();
    glEnable(GL_DEPTH_TEST);
    // The cleared depth is 1, the same as the far plane, so GL_LESS would reject the sky
    // everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    sky_.use();
    const glm::mat4 inv = glm::inverse(viewProj);
    glUniformMatrix4fv(skyInvViewProj_, 1, GL_FALSE, glm::value_ptr(inv));
    glUniform3fv(skyTop_, 1, glm::value_ptr(rs.skyTop));
    glUniform3fv(skyHorizon_, 1, glm::value_ptr(rs.skyHorizon));
    glUniform3fv(skyBelow_, 1, glm::value_ptr(rs.skyBelow));
    glBindVertexArray(emptyVao_);
    // With no attributes supplied, the vertex shader has to place the three corners itself.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // particlePass() sets no depth function of its own and relies on this one.
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
}

void Renderer::litPass(const glm::mat4& viewProj, const Camera& camera, const Light* light, bool shadows,
                       const std::vector<Item>& items, bool seeThrough) {
    if (items.empty()) return;
    const RenderSettings& rs = RenderSettings::current();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // See-through surfaces are still hidden by opaque ones, but writing no depth keeps them from
    // cutting away other blended surfaces or particles drawn later.
    glDepthMask(seeThrough ? GL_FALSE : GL_TRUE);
    if (seeThrough) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    // The view flips Z, which mirrors the winding seen on screen.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    lit_.use();
    glUniformMatrix4fv(litU_.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniformMatrix4fv(litU_.lightViewProj, 1, GL_FALSE, glm::value_ptr(lightViewProj_));
    // Without a light the direction is a mere placeholder: the colour is zero, and so is the
    // shadow strength below.
    const glm::vec3 dir = light ? glm::normalize(light->transform().forward()) : glm::vec3(0, -1, 0);
    const glm::vec3 color = light ? light->color * light->intensity : glm::vec3(0);
    glUniform3fv(litU_.lightDir, 1, glm::value_ptr(dir));
    glUniform3fv(litU_.lightColor, 1, glm::value_ptr(color));
    glUniform3fv(litU_.ambientSky, 1, glm::value_ptr(rs.ambientSky));
    glUniform3fv(litU_.ambientGround, 1, glm::value_ptr(rs.ambientGround));
    const glm::vec3 eye = camera.transform().position();
    glUniform3fv(litU_.cameraPos, 1, glm::value_ptr(eye));
    glUniform3fv(litU_.rimColor, 1, glm::value_ptr(rs.rimColor));
    glUniform1f(litU_.shadowStrength, light ? light->shadowStrength : 0.f);
    glUniform1f(litU_.normalBias, kNormalBias);
    // The map's size varies with the casters, so the texel step is worked out per pass: a 512 by
    // 256 map gives 1/512 and 1/256.
    const glm::vec2 texel = 1.f / glm::vec2(glm::max(shadowSize_, glm::ivec2(1)));
    glUniform2f(litU_.shadowTexel, texel.x, texel.y);
    glUniform1i(litU_.mainTex, 0);
    glUniform1i(litU_.shadowMap, 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowTex_);
    // Unit 0 is made active again so that a texture bound later to the active unit does not
    // displace the shadow map on unit 1.
    glActiveTexture(GL_TEXTURE0);
    // Uniforms and bindings are set only when they differ from the previous draw's.
    const Mesh* bound = nullptr;
    // The flags are 0 or 1 when wanted, so starting at -1 makes the first draw set them whatever
    // an earlier pass left in the program.
    int receive = -1, hasTexture = -1;
    float rim = -1;
    glm::vec4 drawnColor(-1);
    glm::vec3 drawnEmission(-1);
    for (const Item& item : items) {
        const MeshRenderer& r = *item.renderer;
        // Normals need the inverse transpose to stay perpendicular under uneven scale: a scale of
        // (2, 1, 1) multiplies them by (0.5, 1, 1).
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
        glUniformMatrix4fv(litU_.model, 1, GL_FALSE, glm::value_ptr(item.model));
        glUniformMatrix3fv(litU_.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        if (const int want = shadows && r.receiveShadows ? 1 : 0; want != receive) {
            glUniform1i(litU_.receiveShadows, want);
            receive = want;
        }
        if (const float want = r.rimLight ? rs.rimStrength : 0.f; want != rim) {
            glUniform1f(litU_.rim, want);
            rim = want;
        }
        const Mesh& mesh = *r.mesh();
        if (&mesh != bound) mesh.bind();
        bound = &mesh;
        const auto& subs = mesh.subMeshes();
        const auto& mats = r.materials();
        for (size_t m = 0; m < mats.size(); ++m) {
            const Material& mat = mats[m];
            if (mat.color != drawnColor) {
                glUniform4fv(litU_.color, 1, glm::value_ptr(mat.color));
                drawnColor = mat.color;
            }
            if (mat.emission != drawnEmission) {
                glUniform3fv(litU_.emission, 1, glm::value_ptr(mat.emission));
                drawnEmission = mat.emission;
            }
            if (const int want = mat.mainTexture ? 1 : 0; want != hasTexture) {
                glUniform1i(litU_.hasTexture, want);
                hasTexture = want;
            }
            if (mat.mainTexture) mat.mainTexture->bind();
            // Material m draws sub-mesh m, and surplus materials repeat the last one: three
            // materials on two sub-meshes draw 0, 1, 1. Sub-meshes beyond the last material are
            // not drawn.
            drawSubMesh(subs[std::min(m, subs.size() - 1)]);
        }
    }
    // The sky and particle passes do not set culling themselves, and their triangles need not
    // follow the meshes' winding.
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

// Builds a camera-facing quad per particle on the CPU, from the camera's right and up axes. The
// two triangles a-b-d and a-d-e share the diagonal a-d, and a size of 0.5 puts the edges 0.25 from
// the centre.
void Renderer::particlePass(const Camera& camera, const glm::mat4& viewProj) {
    particleVertices_.clear();
    const glm::vec3 right = camera.transform().right();
    const glm::vec3 up = camera.transform().up();
    for (const ParticleSystem* ps : ParticleSystem::enabledSystems())
        for (const Particle& p : ps->particles()) {
            const float half = ps->sizeOf(p) * 0.5f;
            const glm::vec4 c = ps->colorOf(p);
            const glm::vec3 r = right * half, u = up * half;
            const ParticleVertex a{p.position - r - u, {0, 0}, c}, b{p.position + r - u, {1, 0}, c},
                d{p.position + r + u, {1, 1}, c}, e{p.position - r + u, {0, 1}, c};
            particleVertices_.insert(particleVertices_.end(), {a, b, d, a, d, e});
        }
    if (particleVertices_.empty()) return;
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
    const size_t bytes = particleVertices_.size() * sizeof(ParticleVertex);
    if (bytes > particleCapacity_) {
        // Reserving twice the need makes reallocation rare. A vertex is nine floats, 36 bytes, so
        // ten particles take 2160 bytes and reserve 4320, which lasts up to twenty.
        particleCapacity_ = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleCapacity_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), particleVertices_.data());
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    particles_.use();
    glUniformMatrix4fv(particleViewProj_, 1, GL_FALSE, glm::value_ptr(viewProj));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(particleVertices_.size()));
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

void Renderer::drawFrame(int width, int height) {
    const RenderSettings& rs = RenderSettings::current();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glClearColor(rs.skyHorizon.r, rs.skyHorizon.g, rs.skyHorizon.b, 1);
    // Clears obey the write masks, so both are opened in case something drawn earlier left them
    // closed.
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    const Camera* camera = drawingCamera();
    if (!camera) return;
    const glm::mat4 viewProj = camera->projectionMatrix() * camera->viewMatrix();
    collect(viewProj, camera->transform().position());
    const Light* light = Light::main();
    // Casters are gathered only for a light that wants shadows. When this is false, litPass()
    // turns shadow receiving off, so an outdated map is not applied.
    const bool shadows = light && light->shadows && prepareShadows(*light, *camera);
    if (shadows) {
        shadowPass();
        // shadowPass() sets the viewport to the map's size whenever it redraws.
        glViewport(0, 0, width, height);
    }
    // Opaque surfaces go first so their depth hides the sky, and the sky precedes the blended
    // passes so they have a finished background to mix with.
    litPass(viewProj, *camera, light, shadows, items_, false);
    skyPass(viewProj);
    litPass(viewProj, *camera, light, shadows, seeThrough_, true);
    particlePass(*camera, viewProj);
    // Whatever draws next, such as an overlay, starts without depth testing and without this
    // renderer's program or vertex array bound.
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    glUseProgram(0);
}

}  // namespace pl
