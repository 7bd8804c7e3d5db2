#pragma once
// How one character looks, as the game describes it: its build, head, hair, clothes, accessory and
// colours. figureDef turns the body into the engine's figure description; the head looks read the rest.
#include <glm/glm.hpp>

namespace content {

/// Factors on the standard figure's proportions; 1 everywhere is the standard figure, about 2 units tall.
struct FigureBuild {
    float legs = 1;   ///< length of the legs
    float torso = 1;  ///< length of the spine and chest
    float width = 1;  ///< shoulders, hips and the limbs' thickness
    float girth = 1;  ///< the torso's width and depth beyond `width`: a round belly
    float head = 1;   ///< the head's size
};

enum class HeadShape { Round, Long, Wide };
enum class HairStyle { Bald, Crop, Mohawk, Bob, Bun, Afro };
enum class Sleeves { Short, Long };
enum class Legwear { Trousers, Shorts, Skirt };
enum class Accessory { None, Cap, Glasses };

struct FigureColors {
    glm::vec4 skin{0.98f, 0.78f, 0.62f, 1};
    glm::vec4 shirt{0.22f, 0.48f, 0.86f, 1};
    glm::vec4 pants{0.2f, 0.22f, 0.32f, 1};  ///< trousers, shorts or skirt
    glm::vec4 shoes{0.16f, 0.11f, 0.08f, 1};
    glm::vec4 hair{0.22f, 0.14f, 0.08f, 1};
    glm::vec4 accessory{0.9f, 0.2f, 0.2f, 1};  ///< the cap, or the glasses' frame
    glm::vec4 eye{1, 1, 1, 1};                 ///< multiplies the eye texture
    glm::vec4 eyeSocket{0.86f, 0.6f, 0.5f, 1};
};

struct FigureStyle {
    FigureBuild build;
    HeadShape headShape = HeadShape::Round;
    HairStyle hair = HairStyle::Bald;
    Sleeves sleeves = Sleeves::Short;
    Legwear legwear = Legwear::Trousers;
    Accessory accessory = Accessory::None;
    FigureColors colors;
};

}  // namespace content
