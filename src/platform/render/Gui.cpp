/*
 * Draws immediate-mode widgets on ImGui's background draw list and works out clicks from the
 * pointer alone, without ImGui's own widgets. beginPass resets the tint, chooses whether the pass
 * draws and notes where a press began; the widgets then read that shared state until endPass turns
 * drawing off. Input is handled even in a pass that does not draw. Rectangles use pixels from the
 * top-left, y down.
 */
#include "platform/render/Gui.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Reset.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"

namespace pl {
namespace {
struct State {
    glm::vec4 color{1};
    // The start value lies far off screen, so no ordinary rectangle counts as pressed before the
    // first press.
    glm::vec2 pressStart{-1e9f};  // where the primary pointer last went down, top-left pixels
    bool drawing = false;
    void (*systemLayer)() = nullptr;
};
// Installed once for the process by the UI, as the font is loaded once for it.
Gui::TextPainter gTextPainter = nullptr;
State gState;
const bool kGuiReset = Reset::add([] { gState = State{}; });

ImU32 tinted(glm::vec4 rgba) {
    // Tint and colour multiply per channel, alpha included: alpha 0.9 under a tint of 0.5 gives
    // 0.45. Clamping keeps tints above 1 in range.
    const glm::vec4 c = glm::clamp(rgba * gState.color, 0.f, 1.f);
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}
}  // namespace

// The right and bottom edges are excluded, so two rectangles sharing an edge never both contain a
// point.
bool Gui::Rect::contains(glm::vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }

void Gui::setColor(const glm::vec4& rgba) { gState.color = rgba; }
const glm::vec4& Gui::color() { return gState.color; }

glm::vec2 Gui::pointer() {
    // Input counts y from the bottom: on a screen 1080 high, a mouse y of 1000 becomes 80.
    const glm::vec2 m = Input::mousePosition();
    return {m.x, static_cast<float>(Screen::height()) - m.y};
}

void Gui::beginPass(bool draw) {
    gState.color = glm::vec4(1);
    gState.drawing = draw;
    const Input::SystemRead read;  // a press starts for whichever layer it lands on
    if (Input::getMouseButtonDown(0)) gState.pressStart = pointer();
}

void Gui::endPass() { gState.drawing = false; }

bool Gui::button(const Rect& rect, std::string_view label) {
    const glm::vec2 p = pointer();
    const bool pressedInside = rect.contains(gState.pressStart);
    // A click needs both the press and the release inside the rectangle, so dragging on or off
    // cancels it. It is worked out before the drawing test, so hidden buttons still report clicks.
    const bool clicked = Input::getMouseButtonUp(0) && pressedInside && rect.contains(p);
    if (gState.drawing && gState.color.a > 0) {
        const bool held = Input::getMouseButton(0) && pressedInside && rect.contains(p);
        ImDrawList* dl = ImGui::GetBackgroundDrawList();
        const ImVec2 a(rect.x, rect.y), b(rect.x + rect.width, rect.y + rect.height);
        const float rounding = std::min(rect.height * 0.2f, 8.f);
        dl->AddRectFilled(
            a, b, tinted(held ? glm::vec4(0.45f, 0.45f, 0.5f, 0.95f) : glm::vec4(0.2f, 0.2f, 0.24f, 0.9f)), rounding);
        dl->AddRect(a, b, tinted(glm::vec4(0.85f, 0.85f, 0.9f, 1)), rounding, 0, 1.5f);
        // Text is 0.45 of the height within limits: height 40 gives 18, height 20 would give 9 and
        // is raised to 13.
        Gui::label(rect, label, std::clamp(rect.height * 0.45f, 13.f, 48.f));
    }
    return clicked;
}

void Gui::fill(const Rect& rect, const glm::vec4& rgba, float rounding) {
    if (!gState.drawing || gState.color.a <= 0) return;
    ImGui::GetBackgroundDrawList()->AddRectFilled(
        ImVec2(rect.x, rect.y), ImVec2(rect.x + rect.width, rect.y + rect.height), tinted(rgba), rounding);
}

void Gui::label(const Rect& rect, std::string_view text, float pixelSize, const glm::vec4& rgba) {
    if (!gState.drawing || gState.color.a <= 0) return;
    if (gTextPainter) {
        // The painter receives the colour already tinted and clamped, so it must not apply the
        // tint again.
        gTextPainter(rect, text, pixelSize, glm::clamp(rgba * gState.color, 0.f, 1.f));
        return;
    }
    const char* begin = text.data();
    // A string_view need not end in a null character, so the end pointer is passed along
    // explicitly.
    const char* end = begin + text.size();
    const ImVec2 extent = ImGui::GetFont()->CalcTextSizeA(pixelSize, rect.width, rect.width, begin, end);
    // Centres the wrapped block: text 80 wide in a rectangle 200 wide starts 60 in. Text taller
    // than the rectangle spills equally above and below.
    const ImVec2 at(rect.x + (rect.width - extent.x) * 0.5f, rect.y + (rect.height - extent.y) * 0.5f);
    ImGui::GetBackgroundDrawList()->AddText(ImGui::GetFont(), pixelSize, at, tinted(rgba), begin, end, rect.width);
}

void Gui::star(glm::vec2 centre, float radius, const glm::vec4& rgba) {
    if (!gState.drawing || gState.color.a <= 0) return;
    constexpr int kPoints = 5;
    constexpr float kInner = 0.45f;  // of the radius, at the notches
    ImVec2 rim[kPoints * 2];
    for (int i = 0; i < kPoints * 2; ++i) {
        // Starts at -90 degrees, which points up because y grows downwards, and advances 36
        // degrees each time. Even indices are tips and odd ones notches, so radius 100 alternates
        // 100 and 45.
        const float angle = -1.5707963f + 3.14159265f * static_cast<float>(i) / kPoints;
        const float r = i % 2 == 0 ? radius : radius * kInner;
        rim[i] = ImVec2(centre.x + r * std::cos(angle), centre.y + r * std::sin(angle));
    }
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    const ImU32 color = tinted(rgba);
    // Not convex: a fan of triangles from the centre.
    for (int i = 0; i < kPoints * 2; ++i)
        dl->AddTriangleFilled(ImVec2(centre.x, centre.y), rim[i], rim[(i + 1) % (kPoints * 2)], color);
}

void Gui::setTextPainter(TextPainter painter) { gTextPainter = painter; }

void Gui::setSystemLayer(void (*draw)()) { gState.systemLayer = draw; }
bool Gui::hasSystemLayer() { return gState.systemLayer != nullptr; }

void Gui::drawSystemLayer() {
    if (!gState.systemLayer) return;
    gState.color = glm::vec4(1);
    // Lives until the function returns, so it spans the layer's whole call.
    const Input::SystemRead read;
    gState.systemLayer();
}

}  // namespace pl
