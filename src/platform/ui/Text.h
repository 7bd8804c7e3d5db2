#pragma once
// A label in DejaVu Sans: wraps at the element's width (unless wrapping is off) and aligns the block
// inside the rectangle. Font size is in canvas units (the height of one em).
#include <string>

#include "platform/ui/Graphic.h"

namespace pl {

class Font;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    float fontSize() const { return fontSize_; }
    void setFontSize(float size) { fontSize_ = size > 0 ? size : 0; }
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor a) { alignment_ = a; }
    /// Breaks lines at the rectangle's width (words first, long words by letters).
    bool wrap() const { return wrap_; }
    void setWrap(bool on) { wrap_ = on; }
    /// Multiplies the font's line height.
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float s) { lineSpacing_ = s; }

    /// Width of the widest line without wrapping, canvas units.
    float preferredWidth() const;
    /// Height of all lines as laid out in the current rectangle, canvas units.
    float preferredHeight() const;
    /// Lines as laid out in the current rectangle.
    int lineCount() const;

    const Texture* texture() const override;
    void populateMesh(std::vector<UiVertex>& out, const glm::vec4& color) const override;

private:
    struct Block {
        float width = 0;
        int lines = 0;
    };
    Block measure(float maxWidth) const;
    float wrapWidth() const;

    std::string text_;
    float fontSize_ = 40;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = true;
    float lineSpacing_ = 1;
};

}  // namespace pl
