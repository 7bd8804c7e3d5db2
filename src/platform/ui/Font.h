#pragma once
// A TrueType font baked once into an atlas (Latin-1 glyphs, white with coverage as alpha) with
// stb_truetype. Metrics are in
// atlas pixels at kBakeSize; scale by fontSize / kBakeSize.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/render/Texture.h"

namespace pl {

class Font {
public:
    static constexpr float kBakeSize = 64;

    struct Glyph {
        glm::vec2 min{0}, max{0};      ///< quad around the pen on the baseline, y up
        glm::vec2 uvMin{0}, uvMax{0};  ///< for min (bottom-left) and max (top-right)
        float advance = 0;
    };

    /// DejaVu Sans from the asset folder or the system's fonts, loaded on first use. Null when it
    /// cannot be found or read: one error line is logged and texts draw nothing.
    static const Font* defaultFont();
    /// A font from a TrueType file, or null (with a logged reason).
    static std::unique_ptr<Font> load(const std::filesystem::path& file);
    /// Where the default font was found; empty when it was not.
    static std::filesystem::path findDefaultFile();

    ~Font();
    /// The glyph of a code point; '?' stands in for glyphs outside the atlas.
    const Glyph& glyph(uint32_t codepoint) const;
    float ascent() const { return ascent_; }
    /// Negative: below the baseline.
    float descent() const { return descent_; }
    float lineHeight() const { return ascent_ - descent_ + lineGap_; }

    /// One laid-out line of text: bytes [begin, end), the next line starts at next; width in the
    /// caller's units.
    struct Line {
        size_t begin = 0, end = 0, next = 0;
        float width = 0;
    };
    /// The line from `start` at `scale` (units per atlas pixel): it ends at a newline, or before the word
    /// that would pass maxWidth (0: no limit), or inside a word longer than the whole width.
    Line nextLine(std::string_view text, size_t start, float scale, float maxWidth) const;
    const std::shared_ptr<Texture>& atlas() const { return atlas_; }

private:
    Font();
    struct Glyphs;
    std::unique_ptr<Glyphs> glyphs_;
    std::shared_ptr<Texture> atlas_;
    float ascent_ = 0, descent_ = 0, lineGap_ = 0;
};

/// The next code point of UTF-8 text at i, advancing i; malformed bytes read as '?'.
uint32_t decodeUtf8(std::string_view text, size_t& i);

}  // namespace pl
