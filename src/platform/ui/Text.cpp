/*
 * Breaks UTF-8 text into lines and places one quad per visible glyph. nextLine alone decides the
 * breaks, and both measuring and drawing walk the text through it with the same scale and width,
 * so the measured block matches what is drawn. Layout is redone on each call. Without a default
 * font the measurements are zero and no triangles are added.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <string_view>

#include "platform/ui/Font.h"
#include "platform/ui/RectTransform.h"

namespace pl {

namespace {

struct Line {
    // Byte offsets: begin up to end is drawn, and next starts the following line. The gap between
    // end and next holds the newline or space used up by the break.
    size_t begin = 0, end = 0, next = 0;
    float width = 0;
};

// One line from `start`: ends at a newline, or before the word that would pass maxWidth (0: no limit).
Line nextLine(const Font& font, std::string_view text, size_t start, float scale, float maxWidth) {
    size_t i = start, space = std::string_view::npos;
    float width = 0, widthAtSpace = 0;
    while (i < text.size()) {
        size_t j = i;
        const uint32_t c = decodeUtf8(text, j);
        if (c == '\n') return {start, i, i + 1, width};
        const float advance = font.glyph(c).advance * scale;
        // Requiring i > start gives each wrapped line at least one glyph, so callers advance even
        // when a glyph is wider than the limit.
        if (maxWidth > 0 && width + advance > maxWidth && i > start) {
            if (c == ' ') return {start, i, j, width};
            // With glyphs 10 wide and a limit of 40, "aa bb" overflows at the last b: the line is
            // "aa", width 20, and the next starts at byte 3. A word without a space before it is
            // split where it overflows.
            if (space != std::string_view::npos) return {start, space, space + 1, widthAtSpace};
            return {start, i, i, width};
        }
        if (c == ' ') {
            space = i;
            // Taken before the space is added, so a break here does not count it in the aligned
            // width.
            widthAtSpace = width;
        }
        width += advance;
        i = j;
    }
    return {start, text.size(), text.size(), width};
}

}  // namespace

float Text::wrapWidth() const {
    const RectTransform* rt = rectTransform();
    // Zero means no limit to nextLine, so a collapsed rectangle gets a tiny width instead, which
    // keeps wrapping on.
    return wrap_ && rt ? std::max(rt->rect().size.x, 1e-3f) : 0.f;
}

Text::Block Text::measure(float maxWidth) const {
    Block block;
    const Font* font = Font::defaultFont();
    if (!font) return block;
    const float scale = fontSize_ / Font::kBakeSize;
    // A newline at the very end adds no empty line: "a\n" counts one, "a\n\nb" three.
    for (size_t pos = 0; pos < text_.size();) {
        const Line line = nextLine(*font, text_, pos, scale, maxWidth);
        block.width = std::max(block.width, line.width);
        ++block.lines;
        pos = line.next;
    }
    return block;
}

float Text::preferredWidth() const { return measure(0).width; }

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
    // Relies on alignments numbered row by row from the top, three to a row: 5 is column 2, row 1,
    // the right of the middle row.
    const int column = static_cast<int>(alignment_) % 3, row = static_cast<int>(alignment_) / 3;
    const float blockHeight = static_cast<float>(measure(maxWidth).lines) * lineHeight;
    const float top = row == 0 ? r.max().y : row == 1 ? r.center().y + blockHeight * 0.5f : r.min.y + blockHeight;
    float baseline = top - font->ascent() * scale;
    for (size_t pos = 0; pos < text_.size();) {
        const Line line = nextLine(*font, text_, pos, scale, maxWidth);
        float x = column == 0 ? r.min.x : column == 1 ? r.center().x - line.width * 0.5f : r.max().x - line.width;
        for (size_t i = line.begin; i < line.end;) {
            const Font::Glyph& g = font->glyph(decodeUtf8(text_, i));
            // Glyphs without width add no quad but still move x on.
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
