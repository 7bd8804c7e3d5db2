#pragma once
// The immediate-mode calls components make inside OnGUI, in screen pixels with the origin at the
// top-left. Hit tests read Input, so buttons work headless and from simulated pointers; drawing happens
// only when the immediate-mode layer has a window.
#include <string_view>

#include <glm/glm.hpp>

namespace pl {

class Gui {
public:
    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;  ///< pixels, top-left origin
        bool contains(glm::vec2 topLeftPixel) const;
    };

    /// Tint of what is drawn from now on in this frame's GUI pass (white at the start of each pass).
    /// A transparent tint draws nothing, but buttons still take presses.
    static void setColor(const glm::vec4& rgba);
    static const glm::vec4& color();

    /// True on the frame the primary pointer is released inside rect after being pressed inside it.
    static bool button(const Rect& rect, std::string_view label);

    /// The primary pointer in top-left pixel coordinates.
    static glm::vec2 pointer();

    /// A filled box, and text (pixel size) wrapped at the rect's width, each line centred and the block
    /// centred in the rect, for generated screens.
    static void fill(const Rect& rect, const glm::vec4& rgba, float rounding = 0);
    static void label(const Rect& rect, std::string_view text, float pixelSize, const glm::vec4& rgba = glm::vec4(1));
    /// A filled five-pointed star inside a circle of `radius` pixels around `centre`.
    static void star(glm::vec2 centre, float radius, const glm::vec4& rgba);

    /// Draws label's text (the colour already tinted); the UI's font installs one. Without one, text is
    /// drawn in the immediate-mode layer's own font.
    using TextPainter = void (*)(const Rect& rect, std::string_view text, float pixelSize, const glm::vec4& rgba);
    static void setTextPainter(TextPainter painter);

    /// The phone's own screens: drawn after every OnGUI hook, and their buttons take presses while the
    /// game's input is blocked (Input::setGameBlocked). One layer; null removes it.
    static void setSystemLayer(void (*draw)());
    static bool hasSystemLayer();
    /// Calls the system layer; the immediate-mode layer does, at the end of each pass.
    static void drawSystemLayer();

    /// Brackets one GUI pass; called by the immediate-mode layer around the OnGUI hooks.
    static void beginPass(bool draw);
    static void endPass();
};

}  // namespace pl
