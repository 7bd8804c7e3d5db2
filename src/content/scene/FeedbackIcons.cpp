/*
 * Paints small square pictures in code: a picture is a stack of coloured shapes, and a shape is a
 * function giving the signed distance from a point to its edge. The public functions build shapes
 * from the helpers, joining parts with min and cutting with max, and hand the stack to paintIcon.
 * That samples it once per pixel, turns distance into edge coverage, blends the layers and wraps
 * the RGBA bytes in a texture and a sprite.
 */
#include "content/scene/FeedbackIcons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

#include <glm/glm.hpp>

namespace content::FeedbackIcons {
namespace {

// Shapes as signed distances in units of half the picture (-1..1 across), negative inside.
using Shape = std::function<float(glm::vec2)>;
// Layers are painted in list order, so the first one lies at the bottom.
struct Layer {
    glm::vec4 color;
    Shape shape;
};

float disc(glm::vec2 p, glm::vec2 c, float r) { return glm::length(p - c) - r; }
// The rectangle is shrunk by `round` and the distance then grown by it, so the outer size stays
// `half`: with half 0.14 and round 0.03 the core ends at 0.11 and the edge at 0.14.
float box(glm::vec2 p, glm::vec2 c, glm::vec2 half, float round = 0) {
    const glm::vec2 d = glm::abs(p - c) - half + round;
    return glm::length(glm::max(d, 0.f)) + std::min(std::max(d.x, d.y), 0.f) - round;
}
float segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float width) {
    const glm::vec2 ab = b - a;
    // The nearest point on the segment, held between its ends, which gives the line round caps.
    // The ends must differ, or this divides by zero.
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.f, 1.f);
    return glm::length(p - a - ab * t) - width * 0.5f;
}
// An arc of a ring around c, within `halfAngle` radians of the +x axis.
float arc(glm::vec2 p, glm::vec2 c, float radius, float width, float halfAngle) {
    const glm::vec2 d = p - c;
    // Past the opening the nearest part is an end of the arc, the upper or lower one by the sign
    // of d.y, so the ends are round too.
    if (std::abs(std::atan2(d.y, d.x)) > halfAngle) {
        const glm::vec2 end = c + radius * glm::vec2(std::cos(halfAngle), std::sin(halfAngle) * (d.y < 0 ? -1.f : 1.f));
        return glm::length(p - end) - width * 0.5f;
    }
    return std::abs(glm::length(d) - radius) - width * 0.5f;
}

pl::SpritePtr paintIcon(const char* name, int size, std::initializer_list<Layer> layers) {
    // The list does not own its elements, so the painter captures a vector of copies and does not
    // depend on the caller's temporaries.
    auto texture = pl::Texture::painted(name, size, size, [size, layers = std::vector<Layer>(layers)] {
        std::vector<uint8_t> pixels(static_cast<size_t>(size) * size * 4);
        const float pixel = 2.f / static_cast<float>(size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const glm::vec2 p((static_cast<float>(x) + 0.5f) * pixel - 1,
                                  (static_cast<float>(y) + 0.5f) * pixel - 1);
                glm::vec4 out(0);
                for (const Layer& l : layers) {  // straight alpha, "over"
                    // Coverage falls from 1 to 0 across one pixel centred on the edge. At size 100
                    // a pixel is 0.02 wide: a distance of 0 gives 0.5, -0.01 gives 1 and 0.01
                    // gives 0.
                    const float a = std::clamp(0.5f - l.shape(p) / pixel, 0.f, 1.f) * l.color.a;
                    const float alpha = a + out.a * (1 - a);
                    // Where nothing has been painted yet alpha is 0, and the division must be
                    // skipped.
                    if (alpha > 0)
                        out = glm::vec4((glm::vec3(l.color) * a + glm::vec3(out) * out.a * (1 - a)) / alpha, alpha);
                }
                uint8_t* px = &pixels[(static_cast<size_t>(y) * size + x) * 4];
                for (int c = 0; c < 4; ++c)
                    px[c] = static_cast<uint8_t>(std::lround(std::clamp(out[c], 0.f, 1.f) * 255));
            }
        return pixels;
    });
    return std::make_shared<const pl::Sprite>(name, std::move(texture));
}

const glm::vec4 kWhite{1, 1, 1, 1};
const glm::vec4 kOn{0.27f, 0.74f, 0.42f, 1};
const glm::vec4 kOff{0.55f, 0.57f, 0.6f, 1};

float speaker(glm::vec2 p) {
    const float body = box(p, {-0.45f, 0}, {0.14f, 0.2f}, 0.03f);
    // The cone widens from the body to the right.
    const float t = std::clamp((p.x + 0.31f) / 0.34f, 0.f, 1.f);
    // Half the height grows from 0.2 at x = -0.31, the body's right edge, to 0.5 at x = 0.03.
    // Along the slant this rises faster than a true distance, so that edge is a little sharper
    // than the others.
    const float cone = std::max(std::abs(p.y) - (0.2f + 0.3f * t), std::abs(p.x + 0.14f) - 0.17f);
    return std::min(body, cone);
}
float strike(glm::vec2 p) { return segment(p, {-0.5f, 0.5f}, {0.5f, -0.5f}, 0.11f); }
float phone(glm::vec2 p) {
    const float outline = std::abs(box(p, {0, 0}, {0.22f, 0.42f}, 0.08f)) - 0.045f;
    return std::min(outline, box(p, {0, -0.3f}, {0.05f, 0.025f}, 0.02f));
}

}  // namespace

pl::SpritePtr gear(int size) {
    return paintIcon("Gear", size, {{kWhite, [](glm::vec2 p) {
                                     const float r = glm::length(p), angle = std::atan2(p.y, p.x);
                                     // Eight teeth, one for each peak of the cosine: the value is
                                     // 1 where the cosine is at least 0.5, 0 where it is at most
                                     // 0.1, and slopes between. The rim thus runs from radius 0.66
                                     // to 0.88.
                                     const float tooth = std::clamp((std::cos(8 * angle) - 0.1f) * 2.5f, 0.f, 1.f);
                                     return std::max(r - (0.66f + 0.22f * tooth), 0.3f - r);
                                 }}});
}

pl::SpritePtr sound(int size, bool on) {
    if (on)
        return paintIcon("SoundOn", size,
                     {{kOn,
                       [](glm::vec2 p) {
                           return disc(p, {0, 0}, 0.97f);
                       }},
                      {kWhite, [](glm::vec2 p) {
                           // All white parts share one layer, so where they touch, their soft
                           // edges are not blended twice.
                           return std::min({speaker(p), arc(p, {-0.1f, 0}, 0.33f, 0.09f, 0.8f),
                                            arc(p, {-0.1f, 0}, 0.55f, 0.09f, 0.8f)});
                       }}});
    return paintIcon("SoundOff", size,
                 {{kOff,
                   [](glm::vec2 p) {
                       return disc(p, {0, 0}, 0.97f);
                   }},
                  {kWhite, [](glm::vec2 p) {
                       return std::min({speaker(p), segment(p, {0.2f, 0.17f}, {0.52f, -0.17f}, 0.09f),
                                        segment(p, {0.2f, -0.17f}, {0.52f, 0.17f}, 0.09f)});
                   }}});
}

pl::SpritePtr vibration(int size, bool on) {
    if (on)
        return paintIcon("VibrationOn", size,
                     {{kOn,
                       [](glm::vec2 p) {
                           return disc(p, {0, 0}, 0.97f);
                       }},
                      {kWhite, [](glm::vec2 p) {
                           // Starts above any distance in the picture, so the first bar replaces
                           // it in the min.
                           float waves = 1e9f;
                           for (float side : {-1.f, 1.f})
                               waves = std::min({waves, segment(p, {side * 0.4f, -0.22f}, {side * 0.4f, 0.22f}, 0.07f),
                                                 segment(p, {side * 0.56f, -0.13f}, {side * 0.56f, 0.13f}, 0.07f)});
                           return std::min(phone(p), waves);
                       }}});
    return paintIcon("VibrationOff", size,
                 {{kOff,
                   [](glm::vec2 p) {
                       return disc(p, {0, 0}, 0.97f);
                   }},
                  {kWhite, [](glm::vec2 p) { return std::min(phone(p), strike(p)); }}});
}

}  // namespace content::FeedbackIcons
