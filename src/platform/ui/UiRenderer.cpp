/*
 * Draws canvases in two stages. First each canvas is flattened by the tree and its items are
 * appended as screen-space triangles to one CPU array, cut into batches where texture or stencil
 * state changes. Then submit uploads the array once and issues the batches in order. The open
 * batch lives in state_ and batchStart_, shared by append and flush and reset each frame. prepare
 * has to succeed before any of the GL calls in draw.
 */
#include "platform/ui/UiRenderer.h"

#include <epoxy/gl.h>

#include <cstddef>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/GpuContext.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Mask.h"

namespace pl {

namespace {

// Positions come in pixels and leave in clip space: on a screen 800 wide, x = 600 becomes 600 /
// 800 * 2 - 1 = 0.5. Y is not flipped, so 0 is the bottom edge.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Nearly transparent fragments are dropped so masks write the stencil only inside their shape.
const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec4 c = texture(uTexture, vUv) * vColor;
    if (c.a < 0.004) discard;
    fragColor = c;
}
)";

// GL's own comparison constants are all non-zero, which leaves 0 free to mean that the test is
// off.
GLenum stencilFunc(Comparison c) {
    switch (c) {
        case Comparison::Disabled: return 0;
        case Comparison::Never: return GL_NEVER;
        case Comparison::Less: return GL_LESS;
        case Comparison::Equal: return GL_EQUAL;
        case Comparison::LessEqual: return GL_LEQUAL;
        case Comparison::Greater: return GL_GREATER;
        case Comparison::NotEqual: return GL_NOTEQUAL;
        case Comparison::GreaterEqual: return GL_GEQUAL;
        case Comparison::Always: return GL_ALWAYS;
    }
    return 0;
}

}  // namespace

// One white texel serves graphics without a texture: multiplied by it, the vertex colour comes out
// unchanged.
UiRenderer::UiRenderer() : white_(Texture::fromRGBA("UiWhite", 1, 1, {255, 255, 255, 255})) {}

UiRenderer::~UiRenderer() {
    // Object names belong to the context that made them; in a later one the same numbers could
    // name other objects.
    if (gpu::alive(generation_)) {
        glDeleteBuffers(1, &vbo_);
        glDeleteVertexArrays(1, &vao_);
    }
}

// Sets up the GL objects once per GPU generation and again when the recorded generation is no
// longer alive. A failed build is remembered, so later frames return at once instead of compiling
// and logging again.
bool UiRenderer::prepare() {
    if (gpu::alive(generation_)) return true;
    if (failed_) return false;
    program_ = std::make_unique<ShaderProgram>();
    if (RenderResult built = program_->build("ui", kVertex, kFragment); !built) {
        Log::line("UI: " + built.message);
        failed_ = true;
        return false;
    }
    screenUniform_ = program_->uniform("uScreen");
    generation_ = gpu::generation();
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    // The new buffer has no storage yet; zero makes submit allocate before its first upload.
    capacity_ = 0;
    glBindVertexArray(vao_);
    // glVertexAttribPointer records the buffer bound at the time of the call, so this bind has to
    // precede it.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, color)));
    GLint stencilBits = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE,
                                          &stencilBits);
    if (stencilBits == 0) Log::line("UI: the framebuffer has no stencil buffer; masks will not clip");
    return true;
}

void UiRenderer::draw(int width, int height) {
    if (width <= 0 || height <= 0 || !prepare()) return;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: source alpha 0.5 over 1
    // gives 0.5 + 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // glClear obeys the stencil write mask, so the mask is opened first.
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    program_->use();
    glUniform2f(screenUniform_, static_cast<float>(width), static_cast<float>(height));
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    state_ = State{};
    vertices_.clear();
    draws_.clear();
    batchStart_ = 0;
    for (Canvas* canvas : Canvas::sorted()) {
        tree_.build(*canvas);
        for (const UiItem& item : tree_.items()) {
            if (item.kind == UiItem::Kind::Graphic)
                drawItem(item);
            else
                drawMask(item, item.kind == UiItem::Kind::MaskBegin);
        }
    }
    // Closes the last batch; without this its vertices would be uploaded but not drawn.
    flush();
    submit();
    // submit leaves the last batch's state set. A frame that ends with a mask's end item has
    // colour writes off, which would blank whatever is drawn next.
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glUseProgram(0);
}

// Graphic alpha 0.8 under groups of 0.5 gives 0.4. At zero or below the item is dropped before
// append, so it does not split the batch either.
void UiRenderer::drawItem(const UiItem& item) {
    Graphic& g = *item.graphic;
    glm::vec4 color = g.color() * g.tint();
    color.a *= item.alpha;
    if (color.a <= 0) return;
    const UiMaterial m = g.materialForRendering();
    State s;
    s.texture = g.texture();
    s.func = stencilFunc(m.stencilComparison());
    s.reference = m.stencilReference();
    s.passOp = GL_KEEP;
    append(g, item.matrix, color, s);
}

void UiRenderer::drawMask(const UiItem& item, bool begin) {
    // Begin: where the enclosing masks pass (stencil = depth - 1), the shape raises it to depth.
    // End: the same shape lowers it back, so siblings after the mask are not clipped by it.
    Graphic& g = *item.graphic;
    const Mask* mask = g.getComponent<Mask>();
    const bool visible = begin && mask && mask->showMaskGraphic();
    glm::vec4 color(1);
    if (visible) {
        color = g.color() * g.tint();
        color.a *= item.alpha;
    }
    State s;
    s.texture = g.texture();
    s.func = GL_EQUAL;
    // An outermost mask has stencil 1: its begin passes where the buffer holds 0 and raises it to
    // 1, its end passes at 1 and lowers it to 0. A mask nested in it works between 1 and 2.
    s.reference = begin ? item.stencil - 1 : item.stencil;
    s.passOp = begin ? GL_INCR : GL_DECR;
    s.colorWrite = visible;
    // Flushing on both sides keeps the mask's shape a draw of its own, whatever state its
    // neighbours have.
    flush();
    append(g, item.matrix, color, s);
    flush();
}

void UiRenderer::append(const Graphic& graphic, const glm::mat4& matrix, const glm::vec4& color, const State& state) {
    if (!(state == state_)) {
        // Has to run before state_ changes, since flush stamps the finished batch with state_;
        // otherwise the earlier vertices would be drawn with the new texture.
        flush();
        state_ = state;
    }
    local_.clear();
    graphic.populateMesh(local_, color);
    for (UiVertex v : local_) {
        // Transforming on the CPU lets elements with different matrices share one draw.
        v.position = glm::vec2(matrix * glm::vec4(v.position, 0, 1));
        vertices_.push_back(v);
    }
}

// With batchStart_ at 12 and 30 vertices collected, this records first 12, count 18. An empty
// batch records nothing, so repeated calls have no effect.
void UiRenderer::flush() {
    if (vertices_.size() == batchStart_) return;
    draws_.push_back({state_, batchStart_, vertices_.size() - batchStart_});
    batchStart_ = vertices_.size();
}

void UiRenderer::submit() {
    if (vertices_.empty()) return;
    if (vertices_.size() > capacity_) {
        // Reserves twice the need: 300 vertices in a buffer for 200 make it 600, so a slowly
        // growing UI does not reallocate every frame.
        capacity_ = vertices_.size() * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(UiVertex)), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(UiVertex)), vertices_.data());
    for (const Draw& d : draws_) {
        const State& state = d.state;
        (state.texture ? state.texture : white_.get())->bind();
        // Wrap mode is stored in the bound texture, so it is set after the bind. Clamping keeps
        // filtering at an edge from sampling the opposite side.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        if (state.func == 0) {
            glDisable(GL_STENCIL_TEST);
        } else {
            glEnable(GL_STENCIL_TEST);
            glStencilFunc(state.func, state.reference, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, state.passOp);
        }
        const GLboolean c = state.colorWrite ? GL_TRUE : GL_FALSE;
        glColorMask(c, c, c, c);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(d.first), static_cast<GLsizei>(d.count));
    }
}

}  // namespace pl
