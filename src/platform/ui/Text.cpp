/*
 * Lays out a string in the default font, for measuring and for drawing. Both walk the text with
 * the same nextLine calls, scale and wrap width, so the reported line count matches what is drawn.
 * Without a default font the measures are zero and no quads are added.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <string_view>

#include "platform/ui/Font.h"
#include "platform/ui/RectTransform.h"

namespace pl {


// 0 means no limit, so an empty rectangle gets a tiny width instead: it must not turn wrapping
// off.
float Text::wrapWidth() const {
    const RectTransform* rt = rectTransform();
    return wrap_ && rt ? std::max(rt->rect().size.x, 1e-3f) : 0.f;
}

Text::Block Text::measure(float maxWidth) const {
    Block block;
    const Font* font = Font::defaultFont();
    if (!font) return block;
    const float scale = fontSize_ / Font::kBakeSize;
    for (size_t pos = 0; pos < text_.size();) {
        const Font::Line line = font->nextLine(text_, pos, scale, maxWidth);
        block.width = std::max(block.width, line.width);
        ++block.lines;
        pos = line.next;
    }
    return block;
}

float Text::preferredWidth() const { return measure(0).width; }

// The font's metrics are in bake-size units, hence the scaling. The line count depends on the
// rectangle's width when wrapping is on.
float Text::preferredHeight() const {
    const Font* font = Font::defaultFont();
    return font ? static_cast<float>(lineCount()) * font->lineHeight() * fontSize_ / Font::kBakeSize * lineSpacing_
                : 0.f;
}

int Text::lineCount() const { return measure(wrapWidth()).lines; }

const Texture* Text::texture() const {
    const Font* font = Font::defaultFont();
    return font ? font->atlas().get() : nullptr;
}

void Text::populateMesh(std::vector<UiVertex>& out, const glm::vec4& color) const {
    const Font* font = Font::defaultFont();
    const RectTransform* rt = rectTransform();
    if (!font || !rt || text_.empty()) return;
    const Rect r = rt->rect();
    const float scale = fontSize_ / Font::kBakeSize;
    const float lineHeight = font->lineHeight() * scale * lineSpacing_;
    const float maxWidth = wrapWidth();
    // Relies on the order of TextAnchor: MiddleRight is 5, so column 2 and row 1.
    const int column = static_cast<int>(alignment_) % 3, row = static_cast<int>(alignment_) / 3;
    const float blockHeight = static_cast<float>(measure(maxWidth).lines) * lineHeight;
    // Y points up. A middle block 100 high starts 50 above the centre.
    const float top = row == 0 ? r.max().y : row == 1 ? r.center().y + blockHeight * 0.5f : r.min.y + blockHeight;
    float baseline = top - font->ascent() * scale;
    for (size_t pos = 0; pos < text_.size();) {
        const Font::Line line = font->nextLine(text_, pos, scale, maxWidth);
        // Each line is aligned by its own width, not the block's.
        float x = column == 0 ? r.min.x : column == 1 ? r.center().x - line.width * 0.5f : r.max().x - line.width;
        // No increment here: decodeUtf8 moves i past the character it reads.
        for (size_t i = line.begin; i < line.end;) {
            const Font::Glyph& g = font->glyph(decodeUtf8(text_, i));
            // Glyphs without width add no quad but still advance x.
            if (g.max.x > g.min.x)
                appendQuad(out, {x + g.min.x * scale, baseline + g.min.y * scale},
                           {x + g.max.x * scale, baseline + g.max.y * scale}, g.uvMin, g.uvMax, color);
            x += g.advance * scale;
        }
        baseline -= lineHeight;
        pos = line.next;
    }
}

}  // namespace pl
