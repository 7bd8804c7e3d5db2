/*
 * Draws wrapped, centred text into ImGui's background draw list with the UI font's atlas. It lays
 * the text out twice with nextLine(): once to count lines for vertical centring, then again to
 * place the glyphs. Nothing is drawn when the default font is unavailable.
 */
#include "platform/ui/GuiText.h"

#include <imgui.h>

#include "platform/ui/Font.h"

namespace pl {

void paintGuiText(const Gui::Rect& rect, std::string_view text, float pixelSize, const glm::vec4& rgba) {
    const Font* font = Font::defaultFont();
    if (!font || text.empty()) return;
    const float scale = pixelSize / Font::kBakeSize;
    const float lineHeight = font->lineHeight() * scale;
    int lines = 0;
    // Scale and width must match the drawing pass below, or the block would be centred for the
    // wrong line count. Two lines of 20 pixels in a height of 100 start 30 pixels down.
    for (size_t pos = 0; pos < text.size(); ++lines) pos = font->nextLine(text, pos, scale, rect.width).next;
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    const auto atlas = static_cast<ImTextureID>(reinterpret_cast<void*>(static_cast<uintptr_t>(font->atlas()->glName())));
    const ImU32 color = ImGui::ColorConvertFloat4ToU32(ImVec4(rgba.r, rgba.g, rgba.b, rgba.a));
    dl->PushTextureID(atlas);
    // Top-left pixels, y down; glyph quads are y up from the baseline.
    float baseline = rect.y + (rect.height - lineHeight * static_cast<float>(lines)) * 0.5f + font->ascent() * scale;
    for (size_t pos = 0; pos < text.size();) {
        const Font::Line line = font->nextLine(text, pos, scale, rect.width);
        float x = rect.x + (rect.width - line.width) * 0.5f;
        for (size_t i = line.begin; i < line.end;) {
            const Font::Glyph& g = font->glyph(decodeUtf8(text, i));
            // Glyphs with an empty quad, such as the space, only move the pen.
            if (g.max.x > g.min.x)
                dl->AddImage(atlas, ImVec2(x + g.min.x * scale, baseline - g.max.y * scale),
                             ImVec2(x + g.max.x * scale, baseline - g.min.y * scale), ImVec2(g.uvMin.x, g.uvMax.y),
                             ImVec2(g.uvMax.x, g.uvMin.y), color);
            x += g.advance * scale;
        }
        baseline += lineHeight;
        pos = line.next;
    }
    dl->PopTextureID();
}

}  // namespace pl
