/*
 * Turns a sprite and the element's rectangle into triangles. populateMesh fetches the rectangle
 * and picks one path by image type; each path appends to the caller's list and leaves what is
 * already there. Partial fills crop the picture by cutting positions and texture coordinates by
 * the same share, so nothing is squeezed.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/ui/RectTransform.h"

namespace pl {

void Image::setNativeSize() {
    if (RectTransform* rt = rectTransform(); rt && sprite_) rt->setSize(sprite_->size());
}

void Image::populateMesh(std::vector<UiVertex>& out, const glm::vec4& color) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const Rect r = rt->rect();
    switch (type_) {
        case ImageType::Simple: appendQuad(out, r.min, r.max(), {0, 0}, {1, 1}, color); break;
        case ImageType::Sliced: sliced(out, color, r.min, r.max()); break;
        case ImageType::Filled: filled(out, color, r.min, r.max()); break;
    }
}

void Image::sliced(std::vector<UiVertex>& out, const glm::vec4& color, glm::vec2 min, glm::vec2 max) const {
    if (!sprite_ || sprite_->border() == glm::vec4(0)) {
        appendQuad(out, min, max, {0, 0}, {1, 1}, color);
        return;
    }
    const glm::vec4 b = sprite_->border();  // left, bottom, right, top
    const glm::vec2 size = max - min, px = sprite_->size();
    // Borders shrink together when the rectangle is smaller than they are.
    glm::vec2 lo(b.x, b.y), hi(b.z, b.w);
    // Borders of 20 and 20 on a 30 wide rectangle total 40, so each is scaled by 30/40 to 15 and
    // the middle column vanishes.
    const glm::vec2 total = lo + hi;
    for (int axis = 0; axis < 2; ++axis)
        if (total[axis] > size[axis] && total[axis] > 0) {
            lo[axis] *= size[axis] / total[axis];
            hi[axis] *= size[axis] / total[axis];
        }
    const float xs[4] = {min.x, min.x + lo.x, max.x - hi.x, max.x};
    const float ys[4] = {min.y, min.y + lo.y, max.y - hi.y, max.y};
    // Texture cuts use the unshrunk borders, so a shrunken corner still shows its whole piece of
    // the picture.
    const float us[4] = {0, b.x / px.x, 1 - b.z / px.x, 1};
    const float vs[4] = {0, b.y / px.y, 1 - b.w / px.y, 1};
    // Columns or rows without extent, such as those of a zero border, add no triangles.
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
                appendQuad(out, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]}, color);
}

void Image::filled(std::vector<UiVertex>& out, const glm::vec4& color, glm::vec2 min, glm::vec2 max) const {
    if (fillAmount_ <= 0) return;
    if (fillMethod_ == FillMethod::Radial360) {
        radial(out, color, min, max);
        return;
    }
    const int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
    glm::vec2 lo = min, hi = max, uvLo(0), uvHi(1);
    // At 0.25 of a 200 wide rectangle the cut is 50: origin 0 keeps the first 50 units with u from
    // 0 to 0.25, another origin the last 50 with u from 0.75 to 1.
    const float cut = (max[axis] - min[axis]) * fillAmount_;
    if (fillOrigin_ == 0) {
        hi[axis] = min[axis] + cut;
        uvHi[axis] = fillAmount_;
    } else {
        lo[axis] = max[axis] - cut;
        uvLo[axis] = 1 - fillAmount_;
    }
    appendQuad(out, lo, hi, uvLo, uvHi, color);
}

void Image::radial(std::vector<UiVertex>& out, const glm::vec4& color, glm::vec2 min, glm::vec2 max) const {
    // Sweep in the unit square around the centre, then map to the rectangle: equal angles cover equal
    // shares of each eighth, and whole quarters cover exactly a quarter.
    const float startAngle[4] = {-std::numbers::pi_v<float> / 2, 0, std::numbers::pi_v<float> / 2,
                                 std::numbers::pi_v<float>};
    // The clamp keeps an origin outside 0..3 from reading past the table.
    const float start = startAngle[std::clamp(fillOrigin_, 0, 3)];
    const float sweep = 2 * std::numbers::pi_v<float> * fillAmount_ * (fillClockwise_ ? -1.f : 1.f);
    auto boundary = [](float angle) {
        const glm::vec2 d(std::cos(angle), std::sin(angle));
        // Dividing by the larger component pushes the direction out to the square's edge: 45
        // degrees becomes (1, 1). That component is at least about 0.7, so it is never zero.
        return d / std::max(std::abs(d.x), std::abs(d.y));
    };
    auto vertex = [&](glm::vec2 unit) {
        const glm::vec2 uv = unit * 0.5f + 0.5f;
        return UiVertex{min + (max - min) * uv, uv, color};
    };
    const UiVertex center = vertex({0, 0});
    // Steps end at every square corner (odd multiples of 45 degrees) the sweep passes.
    const float eighth = std::numbers::pi_v<float> / 4;
    float a = start;
    const float end = start + sweep;
    const float dir = sweep < 0 ? -1.f : 1.f;
    while ((end - a) * dir > 1e-6f) {
        // Square corners sit at odd multiples of an eighth turn: take the next one past a.
        const float k = a / eighth;
        // From the bottom origin k is -2: counter-clockwise gives -1 (-45 degrees), clockwise -3
        // (-135 degrees).
        float next = dir > 0 ? (2 * std::floor((k + 1) / 2) + 1) * eighth : (2 * std::ceil((k - 1) / 2) - 1) * eighth;
        // When a already sits on a corner, rounding can return that same corner; moving on a
        // quarter turn keeps the loop advancing.
        if (std::abs(next - a) < 1e-5f) next += 2 * eighth * dir;
        if ((next - end) * dir > 0) next = end;
        out.insert(out.end(), {center, vertex(boundary(a)), vertex(boundary(next))});
        a = next;
    }
}

}  // namespace pl
