#pragma once
// Building UI in code: each call makes a child object with a RectTransform and the named component,
// anchored at its parent's centre with the given size (canvas units).
#include <string>

#include <glm/glm.hpp>

#include "platform/ui/Sprite.h"

namespace pl {

class Button;
class Canvas;
class GameObject;
class Image;
class Text;
class Transform;

namespace Ui {
/// A canvas root in the active scene; also makes an event system when none is current.
Canvas& createCanvas(std::string name, int sortingOrder = 0);
/// An empty element (a panel or a group holder).
GameObject& createElement(std::string name, Transform& parent, glm::vec2 size);
Image& createImage(std::string name, Transform& parent, glm::vec2 size, const glm::vec4& color,
                   SpritePtr sprite = nullptr);
Text& createText(std::string name, Transform& parent, glm::vec2 size, std::string text, float fontSize);
/// A rounded button with a centred label child named "Text".
Button& createButton(std::string name, Transform& parent, glm::vec2 size, std::string label, const glm::vec4& color);
/// What addOutline names the rim it adds (checks of how an element reads look for it).
inline constexpr const char* kOutlineName = "Outline";
/// A rim `stroke` canvas units wide inside the edge of a sliced rounded-rectangle image (its sprite's
/// border is the corner radius), as its child named kOutlineName. It takes no presses.
Image& addOutline(Image& image, int stroke, const glm::vec4& color);
}  // namespace Ui

}  // namespace pl
