#pragma once
// What a surface looks like: a colour, optionally multiplied by a texture. A plain value: every renderer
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
};

}  // namespace pl
