/*
 * Assembles UI objects from components. Elements are the base step; images and texts add a graphic
 * to one, and buttons and outlines are put together from those. Sprites with a border are drawn
 * sliced, so small generated shapes can fill elements of any size.
 */
#include "platform/ui/UiFactory.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace pl::Ui {

Canvas& createCanvas(std::string name, int sortingOrder) {
    // UiModule::onInput routes nothing without a current event system, so the canvas would draw
    // but not react.
    if (!EventSystem::current()) GameObject::create("EventSystem").addComponent<EventSystem>();
    GameObject& object = GameObject::create(std::move(name));
    object.addComponent<RectTransform>();
    Canvas& canvas = object.addComponent<Canvas>();
    canvas.setSortingOrder(sortingOrder);
    return canvas;
}

GameObject& createElement(std::string name, Transform& parent, glm::vec2 size) {
    GameObject& object = GameObject::create(std::move(name), &parent);
    // A new element's anchors coincide, so the size holds whatever the parent's size is.
    object.addComponent<RectTransform>().setSize(size);
    return object;
}

Image& createImage(std::string name, Transform& parent, glm::vec2 size, const glm::vec4& color, SpritePtr sprite) {
    Image& image = createElement(std::move(name), parent, size).addComponent<Image>();
    image.setColor(color);
    if (sprite) {
        // The border is read before the sprite is moved away below.
        if (sprite->border() != glm::vec4(0)) image.setType(ImageType::Sliced);
        image.setSprite(std::move(sprite));
    }
    return image;
}

Text& createText(std::string name, Transform& parent, glm::vec2 size, std::string text, float fontSize) {
    Text& label = createElement(std::move(name), parent, size).addComponent<Text>();
    label.setText(std::move(text));
    label.setFontSize(fontSize);
    label.setAlignment(TextAnchor::MiddleCenter);
    return label;
}

Button& createButton(std::string name, Transform& parent, glm::vec2 size, std::string label, const glm::vec4& color) {
    // A quarter of the shorter side: a 200 by 80 button gets radius 20 and a 44 by 44 sprite,
    // whose middle 4 pixels stretch.
    const int radius = static_cast<int>(std::min(size.x, size.y) * 0.25f);
    Image& image = createImage(std::move(name), parent, size, color,
                               SpriteFactory::roundedRect(radius * 2 + 4, radius * 2 + 4, radius));
    Button& button = image.gameObject().addComponent<Button>();
    Text& text = createText("Text", image.transform(), size, std::move(label), size.y * 0.45f);
    // Leaves the image as the element the pointer hits.
    text.setRaycastTarget(false);
    text.setWrap(false);
    // Replaces the fixed size, so the label follows the button when it is resized.
    text.rectTransform()->stretch();
    return button;
}

Image& addOutline(Image& image, int stroke, const glm::vec4& color) {
    // Matching the image's sprite size and border gives the rim the same corners. Without a sprite
    // the rim is square-cornered: stroke 3 makes an 8 by 8 sprite with a 2 pixel middle to
    // stretch.
    const glm::ivec2 size = image.sprite() ? glm::ivec2(image.sprite()->size()) : glm::ivec2(stroke * 2 + 2);
    const int radius = image.sprite() ? static_cast<int>(image.sprite()->border().x) : 0;
    Image& outline = createImage(kOutlineName, image.transform(), image.rectTransform()->rect().size, color,
                                 SpriteFactory::roundedRing(size.x, size.y, radius, stroke));
    outline.setType(ImageType::Sliced);
    outline.setRaycastTarget(false);
    outline.rectTransform()->stretch();
    return outline;
}

}  // namespace pl::Ui
