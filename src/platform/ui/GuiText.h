#pragma once
// The immediate-mode layer's text in the UI's own font (DejaVu Sans from its stb_truetype atlas), so
// generated screens read as smoothly as the game's UI at any size.
#include <string_view>

#include "platform/render/Gui.h"

namespace pl {

/// A Gui::TextPainter: wraps at the rect's width, centres each line and the block.
void paintGuiText(const Gui::Rect& rect, std::string_view text, float pixelSize, const glm::vec4& rgba);

}  // namespace pl
