/*
 * Bakes a TrueType file into one atlas texture and a glyph table, then measures and breaks text
 * with that table. load() reads the file, packs two character ranges, uploads the coverage and
 * converts each packed quad to y-up metrics. nextLine() and the painters walk text with
 * decodeUtf8() and look each code point up through glyph(). defaultFont() runs findDefaultFile()
 * and load() on its first call and keeps the result, even a null one.
 */
#include "platform/ui/Font.h"

#include <array>
#include <string>
#include <system_error>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/store/BoundedFile.h"

// Our own private copy of the rasteriser: static, so it never meets another copy at link time.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STBTT_STATIC
#define STBRP_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace pl {

namespace {
constexpr int kAtlasSize = 1024;
constexpr int kFirstLow = 32, kCountLow = 95;     // ASCII printable
constexpr int kFirstHigh = 160, kCountHigh = 96;  // Latin-1 supplement
constexpr const char* kDefaultName = "DejaVuSans.ttf";
}  // namespace

// One flat table: entries 0 to 94 are the low range and 95 to 190 the high range. load() packs in
// the same order, so a packed index is also a table index.
struct Font::Glyphs {
    std::array<Glyph, kCountLow + kCountHigh> table{};
};

Font::Font() : glyphs_(std::make_unique<Glyphs>()) {}
Font::~Font() = default;

// Reads the sequence length from the lead byte, then appends six bits per continuation byte. For
// C3 A9 the length is one extra byte, the lead leaves 3, and (3 << 6) | 0x29 gives 0xE9. The
// caller must pass i below text.size(), since the first byte is read unchecked.
uint32_t decodeUtf8(std::string_view text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = byte(i);
    const int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    // Covers ASCII, bytes that cannot start a sequence, and sequences cut off by the end of the
    // text. Each moves on by one byte, so a decoding loop always advances.
    if (extra <= 0 || i + static_cast<size_t>(extra) >= text.size()) {
        ++i;
        return extra == 0 ? c : '?';
    }
    uint32_t cp = c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const unsigned char b = byte(i + static_cast<size_t>(k));
        if ((b & 0xC0) != 0x80) {
            // Skips only the lead byte, so the byte that broke the sequence is decoded afresh on
            // the next call.
            ++i;
            return '?';
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

const Font::Glyph& Font::glyph(uint32_t cp) const {
    if (cp >= kFirstLow && cp < kFirstLow + kCountLow) return glyphs_->table[cp - kFirstLow];
    // For example, 0xE9 (233) lands at 95 + 233 - 160 = 168.
    if (cp >= kFirstHigh && cp < kFirstHigh + kCountHigh) return glyphs_->table[kCountLow + cp - kFirstHigh];
    return glyphs_->table['?' - kFirstLow];
}

// Adds up advances until a newline, the width limit or the end of the text, remembering the last
// space as the place to break. For a start inside the text, next is always greater than start, so
// callers can loop until next reaches the end.
Font::Line Font::nextLine(std::string_view text, size_t start, float scale, float maxWidth) const {
    size_t i = start, space = std::string_view::npos;
    float width = 0, widthAtSpace = 0;
    while (i < text.size()) {
        size_t j = i;
        const uint32_t c = decodeUtf8(text, j);
        if (c == '\n') return {start, i, i + 1, width};
        const float advance = glyph(c).advance * scale;
        // The i > start test lets the first character through even when it is wider than maxWidth;
        // otherwise the line would be empty and next would not move.
        if (maxWidth > 0 && width + advance > maxWidth && i > start) {
            if (c == ' ') return {start, i, j, width};
            // Returns to the last space and swallows it. The width saved there excludes the space,
            // so centred lines are not shifted by it.
            if (space != std::string_view::npos) return {start, space, space + 1, widthAtSpace};
            return {start, i, i, width};
        }
        if (c == ' ') {
            space = i;
            widthAtSpace = width;
        }
        width += advance;
        i = j;
    }
    return {start, text.size(), text.size(), width};
}

std::unique_ptr<Font> Font::load(const std::filesystem::path& file) {
    constexpr std::uintmax_t kMaxFontBytes = std::uintmax_t{32} << 20;  // a whole CJK font is about 20 MiB
    std::string text;
    const std::string error = readBoundedFile(file, text, {.maxBytes = kMaxFontBytes});
    // stb_truetype keeps pointing into these bytes instead of copying them, so text must stay
    // alive and unchanged until packing ends.
    const auto* data = reinterpret_cast<const unsigned char*>(text.data());
    stbtt_fontinfo info;
    if (!error.empty() || text.empty() || !stbtt_InitFont(&info, data, stbtt_GetFontOffsetForIndex(data, 0))) {
        Log::line("Font: " + (error.empty() ? "cannot read " + file.string() : error));
        return nullptr;
    }
    std::unique_ptr<Font> font(new Font());
    const float scale = stbtt_ScaleForPixelHeight(&info, kBakeSize);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    font->ascent_ = static_cast<float>(ascent) * scale;
    font->descent_ = static_cast<float>(descent) * scale;
    font->lineGap_ = static_cast<float>(gap) * scale;

    std::array<stbtt_packedchar, kCountLow + kCountHigh> packed{};
    stbtt_pack_range ranges[2] = {};
    ranges[0].font_size = kBakeSize;
    ranges[0].first_unicode_codepoint_in_range = kFirstLow;
    ranges[0].num_chars = kCountLow;
    ranges[0].chardata_for_range = packed.data();
    ranges[1].font_size = kBakeSize;
    ranges[1].first_unicode_codepoint_in_range = kFirstHigh;
    ranges[1].num_chars = kCountHigh;
    ranges[1].chardata_for_range = packed.data() + kCountLow;
    std::vector<uint8_t> coverage(static_cast<size_t>(kAtlasSize) * kAtlasSize);
    stbtt_pack_context pack;
    // Stride 0 means rows are tightly packed; the 2 pixels of padding keep neighbouring glyphs
    // from bleeding into each other when the atlas is filtered.
    if (!stbtt_PackBegin(&pack, coverage.data(), kAtlasSize, kAtlasSize, 0, 2, nullptr)) {
        Log::line("Font: cannot start packing " + file.string());
        return nullptr;
    }
    const int ok = stbtt_PackFontRanges(&pack, data, 0, ranges, 2);
    stbtt_PackEnd(&pack);
    // Not fatal: the font is still returned with whatever was packed.
    if (!ok) Log::line("Font: atlas too small for every glyph of " + file.string());
    // Colour stays white everywhere and only alpha carries coverage, so multiplying by a vertex
    // colour tints the text without dark edges.
    std::vector<uint8_t> rgba(coverage.size() * 4, 255);
    for (size_t k = 0; k < coverage.size(); ++k) rgba[k * 4 + 3] = coverage[k];
    font->atlas_ = Texture::fromRGBA("FontAtlas", kAtlasSize, kAtlasSize, std::move(rgba));
    // Small text samples far fewer pixels than a glyph has: without mipmaps thin strokes drop out.
    if (font->atlas_) font->atlas_->setMipmapped(true);

    for (size_t k = 0; k < packed.size(); ++k) {
        float x = 0, y = 0;
        stbtt_aligned_quad q;
        stbtt_GetPackedQuad(packed.data(), kAtlasSize, kAtlasSize, static_cast<int>(k), &x, &y, &q, 0);
        Glyph& g = font->glyphs_->table[k];
        // stb_truetype's quads are y down, so the signs flip and top and bottom swap: y0 = -45 and
        // y1 = 3 become min.y = -3 and max.y = 45. The texture coordinates swap the same way.
        g.min = {q.x0, -q.y1};
        g.max = {q.x1, -q.y0};
        g.uvMin = {q.s0, q.t1};
        g.uvMax = {q.s1, q.t0};
        // The pen started at 0, so x now holds exactly this glyph's advance.
        g.advance = x;
    }
    return font;
}

std::filesystem::path Font::findDefaultFile() {
    std::error_code ec;
    const std::filesystem::path direct[] = {
        Application::assetDirectory() / "fonts" / kDefaultName,
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/TTF/DejaVuSans.ttf",
    };
    for (const auto& p : direct)
        if (std::filesystem::is_regular_file(p, ec)) return p;
    for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        std::filesystem::recursive_directory_iterator it(
            root, std::filesystem::directory_options::skip_permission_denied, ec),
            end;
        // Any error, including a root that does not exist, ends the search of that root and moves
        // on to the next.
        for (; !ec && it != end; it.increment(ec))
            if (it->path().filename() == kDefaultName) return it->path();
    }
    return {};
}

const Font* Font::defaultFont() {
    // Loaded once for the process; a missing font is reported once.
    static const std::unique_ptr<Font> font = [] {
        const std::filesystem::path file = findDefaultFile();
        if (file.empty()) {
            Log::line(
                "Font: DejaVu Sans (DejaVuSans.ttf) not found in assets/fonts or the system fonts; texts are not "
                "drawn");
            return std::unique_ptr<Font>();
        }
        return load(file);
    }();
    return font.get();
}

}  // namespace pl
