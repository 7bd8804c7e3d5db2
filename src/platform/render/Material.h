#pragma once
// What a surface looks like: a colour, optionally multiplied by a texture, and light of its own. A colour
// whose alpha is below 1 is see-through: drawn after the opaque surfaces, blended, its edges kept visible. A plain value: every renderer
// keeps its own copies, so tinting one renderer never tints another given the same material.
#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace pl {

class Texture;

struct Material {
    std::string name = "Default";
    glm::vec4 color{1};                          ///< RGBA, 0–1
    std::shared_ptr<const Texture> mainTexture;  ///< none: colour only
    glm::vec3 emission{0};                       ///< added unlit: lamps, sparks, lit windows
};

}  // namespace pl
