#pragma once
// A picture for UI images, with a border for nine-slice stretching. One sprite pixel is one canvas
// unit. Sprites are shared immutable values; swap an image's sprite by handing it another one.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/render/Texture.h"

namespace pl {

class Sprite {
public:
    /// border: left, bottom, right, top in pixels, kept unstretched by sliced images.
    Sprite(std::string name, std::shared_ptr<Texture> texture, glm::vec4 border = glm::vec4(0));

    const std::string& name() const { return name_; }
    const Texture& texture() const { return *texture_; }
    glm::vec2 size() const { return {texture_->width(), texture_->height()}; }
    const glm::vec4& border() const { return border_; }

private:
    std::string name_;
    std::shared_ptr<Texture> texture_;
    glm::vec4 border_;
};

using SpritePtr = std::shared_ptr<const Sprite>;

/// Procedural white sprites (tint them with the image colour), antialiased, alpha in the edges.
namespace SpriteFactory {
/// A rectangle with rounded corners; sliced images keep the corners round at any size. Pixels.
SpritePtr roundedRect(int width, int height, int radius);
SpritePtr circle(int diameter);
/// The outline of roundedRect(width, height, radius), `stroke` pixels wide inside its edge; sliced
/// images keep the stroke's width at any size.
SpritePtr roundedRing(int width, int height, int radius, int stroke);
/// A circle outline of the given stroke width.
SpritePtr ring(int diameter, int stroke);
/// An aiming mark: a ring with four ticks and a centre dot.
SpritePtr crosshair(int size);
/// A pointing hand (index finger up), for tutorial hints.
SpritePtr hand(int size);
/// A chevron pointing up.
SpritePtr arrowUp(int size);
/// A five-pointed star, point up.
SpritePtr star(int size);
/// The Wi-Fi mark: three arcs over a dot.
SpritePtr wifi(int size);
}  // namespace SpriteFactory

}  // namespace pl
