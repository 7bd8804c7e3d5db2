#pragma once
// Draws the live canvases into the current GL framebuffer: one textured, vertex-coloured 2D batch per
// run of equal texture and stencil state; masks write the stencil (increment) before their children
// and take it back (decrement) after. The framebuffer needs a stencil buffer. GL thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/ShaderProgram.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiTree.h"

namespace pl {

class Texture;

class UiRenderer {
public:
    UiRenderer();
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    /// Draws every canvas by sortingOrder over what is drawn, width × height pixels. Does nothing (after
    /// one log line) when its program cannot be built in this context.
    void draw(int width, int height);

private:
    struct State {
        const Texture* texture = nullptr;
        unsigned func = 0;  // GL stencil function; 0: stencil test off
        int reference = 0;
        unsigned passOp = 0;  // GL stencil operation on pass
        bool colorWrite = true;
        bool operator==(const State&) const = default;
    };
    struct Draw {
        State state;
        size_t first, count;  // vertices of the frame's buffer
    };
    bool prepare();
    void drawItem(const UiItem& item);
    void drawMask(const UiItem& item, bool begin);
    void append(const Graphic& graphic, const glm::mat4& matrix, const glm::vec4& color, const State& state);
    /// Ends the batch of the current state as one draw.
    void flush();
    /// Uploads the frame's vertices once, then makes its draws: rewriting a buffer the frame still reads
    /// would make the driver copy or wait at every batch.
    void submit();

    std::unique_ptr<ShaderProgram> program_;
    uint32_t generation_ = 0;
    bool failed_ = false;
    unsigned vao_ = 0, vbo_ = 0;
    size_t capacity_ = 0;  // vertices the buffer holds
    int screenUniform_ = -1;
    std::shared_ptr<Texture> white_;
    UiTree tree_;
    State state_;
    std::vector<UiVertex> local_, vertices_;
    size_t batchStart_ = 0;
    std::vector<Draw> draws_;
};

}  // namespace pl
