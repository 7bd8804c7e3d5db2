/*
 * Paints white antialiased shapes into textures and wraps them as sprites. Each factory function
 * describes its shape as a signed distance function and hands it to one shared rasterizer, which
 * turns the distance at every pixel into alpha. Parts are joined with min, cut with max, and
 * turned into outlines by taking the absolute distance to a middle line. Distances must arrive in
 * pixels, because the edge fade is one pixel wide.
 */
#include "platform/ui/Sprite.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pl {

// The texture must not be null: texture() and size() dereference it without a check.
Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, glm::vec4 border)
    : name_(std::move(name)), texture_(std::move(texture)), border_(border) {}

namespace {

// Shapes are signed distances in pixels (negative inside); one pixel of edge gives antialiasing.
template <class Distance>
SpritePtr rasterize(std::string name, int w, int h, glm::vec4 border, Distance distance) {
    // At least one pixel each way, so a zero size still gives a 1 by 1 texture.
    w = std::max(w, 1);
    h = std::max(h, 1);
    // The painter holds its own copies of the size and shape, so it does not depend on this call's
    // locals.
    auto texture = Texture::painted(name, w, h, [w, h, distance] {
        std::vector<uint8_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Sampled at the pixel's centre; row 0 is the bottom of the shape, as shapes are
                // laid out y up.
                const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                // Half a pixel inside gives full alpha, on the edge 0.5 (stored as 128), half a
                // pixel outside 0.
                const float a = std::clamp(0.5f - distance(p), 0.f, 1.f);
                uint8_t* px = &pixels[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
                // White even where alpha is 0, so texture filtering blends no dark fringe into the
                // edges.
                px[0] = px[1] = px[2] = 255;
                px[3] = static_cast<uint8_t>(std::lround(a * 255.f));
            }
        return pixels;
    });
    return std::make_shared<const Sprite>(std::move(name), std::move(texture), border);
}

// Measures from the box shrunk by radius, then takes radius off, which rounds the corners. The
// length covers points outside the shrunk box, the min term those inside. With half size 10 and
// radius 4 the centre gives -6 - 4 = -10.
float roundBox(glm::vec2 p, glm::vec2 center, glm::vec2 half, float radius) {
    const glm::vec2 q = glm::abs(p - center) - (half - glm::vec2(radius));
    return glm::length(glm::max(q, glm::vec2(0))) + std::min(std::max(q.x, q.y), 0.f) - radius;
}

// Distance to the nearest point of segment a-b, less the radius. The ends must differ, or the
// division is by zero.
float capsule(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius) {
    const glm::vec2 pa = p - a, ba = b - a;
    const float t = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.f, 1.f);
    return glm::length(pa - ba * t) - radius;
}

float disc(glm::vec2 p, glm::vec2 center, float radius) { return glm::length(p - center) - radius; }

// A five-pointed star of outer radius r around the origin, point up; rf sets how deep the notches are.
float star5(glm::vec2 p, float r, float rf) {
    // Mirror axes at multiples of 36 degrees: the reflections fold all five points onto half of
    // one, so a single edge needs measuring.
    const glm::vec2 k1(0.809016994f, -0.587785252f), k2(-k1.x, k1.y);
    p.x = std::abs(p.x);
    p -= 2.f * std::max(glm::dot(k1, p), 0.f) * k1;
    p -= 2.f * std::max(glm::dot(k2, p), 0.f) * k2;
    p.x = std::abs(p.x);
    p.y -= r;
    // The edge from the tip, now the origin, to the notch. At h = r it ends rf * r from the star's
    // centre, so rf 0.45 puts the notches at 45% of the outer radius.
    const glm::vec2 ba = rf * glm::vec2(-k1.y, k1.x) - glm::vec2(0, 1);
    const float h = std::clamp(glm::dot(p, ba) / glm::dot(ba, ba), 0.f, r);
    // The sign tells which side of the edge the point is on; the star's centre comes out negative,
    // that is inside.
    const float side = p.y * ba.x - p.x * ba.y;
    return glm::length(p - ba * h) * (side < 0 ? -1.f : 1.f);
}

}  // namespace

namespace SpriteFactory {

SpritePtr roundedRect(int width, int height, int radius) {
    // More than half the shorter side would make the corners overlap, so the radius stops there.
    // It is also the border, which keeps the corners out of the stretched part.
    const float r = static_cast<float>(std::clamp(radius, 0, std::min(width, height) / 2));
    const glm::vec2 half(static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f);
    return rasterize("RoundedRect", width, height, glm::vec4(r),
                     [=](glm::vec2 p) { return roundBox(p, half, half, r); });
}

SpritePtr roundedRing(int width, int height, int radius, int stroke) {
    const float r = static_cast<float>(std::clamp(radius, 0, std::min(width, height) / 2));
    const float s = static_cast<float>(stroke) * 0.5f;
    const glm::vec2 half(static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f);
    // The border covers the stroke even when the radius is smaller: radius 2 with stroke 6 gives
    // 6.
    return rasterize("RoundedRing", width, height, glm::vec4(std::max(r, 2 * s)), [=](glm::vec2 p) {
        // The middle line runs s inside the edge with its radius reduced to match, so a stroke of
        // 4 covers depths 0 to 4.
        return std::abs(roundBox(p, half, half - glm::vec2(s), std::max(r - s, 0.f))) - s;
    });
}

SpritePtr circle(int diameter) {
    const float r = static_cast<float>(diameter) * 0.5f;
    return rasterize("Circle", diameter, diameter, glm::vec4(0), [=](glm::vec2 p) { return disc(p, {r, r}, r); });
}

SpritePtr ring(int diameter, int stroke) {
    const float r = static_cast<float>(diameter) * 0.5f, s = static_cast<float>(stroke) * 0.5f;
    return rasterize("Ring", diameter, diameter, glm::vec4(0), [=](glm::vec2 p) {
        return std::abs(disc(p, {r, r}, r - s)) - s;
    });
}

SpritePtr crosshair(int size) {
    // The floor of 2 pixels keeps the lines of small marks from fading away.
    const float c = static_cast<float>(size) * 0.5f, stroke = std::max(2.f, c * 0.08f);
    const float ringRadius = c * 0.62f;
    return rasterize("Crosshair", size, size, glm::vec4(0), [=](glm::vec2 p) {
        float d = std::abs(disc(p, {c, c}, ringRadius)) - stroke * 0.5f;
        d = std::min(d, disc(p, {c, c}, stroke));
        // The ticks cross the ring: at size 100 it has radius 31 and they run from 22 to 46 pixels
        // off the centre.
        const float inner = ringRadius - c * 0.18f, outer = c - stroke;
        d = std::min(d, capsule(p, {c, c + inner}, {c, c + outer}, stroke * 0.5f));
        d = std::min(d, capsule(p, {c, c - inner}, {c, c - outer}, stroke * 0.5f));
        d = std::min(d, capsule(p, {c + inner, c}, {c + outer, c}, stroke * 0.5f));
        d = std::min(d, capsule(p, {c - inner, c}, {c - outer, c}, stroke * 0.5f));
        return d;
    });
}

SpritePtr hand(int size) {
    const float s = static_cast<float>(size);
    return rasterize("Hand", size, size, glm::vec4(0), [=](glm::vec2 p) {
        const glm::vec2 q = p / s;                                           // shape laid out in 0..1, y up
        float d = roundBox(q, {0.52f, 0.3f}, {0.2f, 0.18f}, 0.08f);          // palm
        d = std::min(d, capsule(q, {0.43f, 0.42f}, {0.43f, 0.9f}, 0.065f));  // index finger
        d = std::min(d, capsule(q, {0.56f, 0.45f}, {0.57f, 0.52f}, 0.06f));  // folded fingers
        d = std::min(d, capsule(q, {0.67f, 0.43f}, {0.68f, 0.49f}, 0.055f));
        d = std::min(d, capsule(q, {0.33f, 0.3f}, {0.2f, 0.46f}, 0.06f));  // thumb
        // Back to pixels; in 0..1 units the fade would be as wide as the whole sprite.
        return d * s;
    });
}

SpritePtr arrowUp(int size) {
    // Used as a capsule radius, so the arms are twice this thick: 18 pixels at size 100.
    const float s = static_cast<float>(size), stroke = s * 0.09f;
    return rasterize("ArrowUp", size, size, glm::vec4(0), [=](glm::vec2 p) {
        const glm::vec2 apex(s * 0.5f, s * 0.75f);
        return std::min(capsule(p, apex, {s * 0.18f, s * 0.38f}, stroke),
                        capsule(p, apex, {s * 0.82f, s * 0.38f}, stroke));
    });
}

SpritePtr star(int size) {
    // At size 100 the centre is at y 46 and the outer radius 48, so the tip reaches 94 and the
    // lower points about 7.
    const float c = static_cast<float>(size) * 0.5f;
    // Lowered a little so the star's bounding box sits in the middle of the sprite.
    return rasterize("Star", size, size, glm::vec4(0),
                     [=](glm::vec2 p) { return star5(p - glm::vec2(c, c * 0.92f), c * 0.96f, 0.45f); });
}

SpritePtr wifi(int size) {
    const float s = static_cast<float>(size), stroke = s * 0.085f;
    const glm::vec2 origin(s * 0.5f, s * 0.16f);
    return rasterize("Wifi", size, size, glm::vec4(0), [=](glm::vec2 p) {
        const glm::vec2 q = p - origin;
        // Distance to the nearer 45 degree line, negative between the two.
        const float wedge = (std::abs(q.x) - q.y) * 0.70710678f;  // inside the upward quarter
        float d = disc(p, origin, stroke * 0.9f);
        // The max trims each ring to the wedge; the min adds it to the dot, which stays whole.
        for (const float radius : {0.27f, 0.5f, 0.73f})
            d = std::min(d, std::max(std::abs(glm::length(q) - radius * s) - stroke * 0.5f, wedge));
        return d;
    });
}

}  // namespace SpriteFactory

}  // namespace pl
