#pragma once
// Base of drawn UI elements (images, texts): colour, raycast target flag, drawing material and the
// triangles of the element in local units (relative to its pivot).
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/ui/UiMaterial.h"

namespace pl {

class Texture;
class RectTransform;

struct UiVertex {
    glm::vec2 position;  ///< local units, later screen pixels
    glm::vec2 uv;
    glm::vec4 color;
};

class Graphic : public Component {
public:
    const glm::vec4& color() const { return color_; }
    void setColor(const glm::vec4& c) { color_ = c; }
    /// Multiplies the colour; buttons tint through it so the colour stays what the game set.
    const glm::vec4& tint() const { return tint_; }
    void setTint(const glm::vec4& t) { tint_ = t; }
    /// Whether pointer raycasts can hit this element.
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }

    RectTransform* rectTransform() const;

    /// This graphic's own material; set a stencil comparison here to draw relative to masks.
    UiMaterial& material() { return material_; }
    const UiMaterial& material() const { return material_; }
    /// What the element is drawn with, asked at every draw: a copy of material() carrying the depth of
    /// the masks around it as stencil reference; inside a mask an unset comparison becomes Equal.
    /// Override to change the copy (for example NotEqual: draw only outside the mask's shape).
    virtual UiMaterial materialForRendering();
    /// How many masks enclose this graphic, as of the last draw or raycast walk.
    int maskDepth() const { return maskDepth_; }

    /// The texture sampled, or null for plain white.
    virtual const Texture* texture() const { return nullptr; }
    /// Appends triangles in local units; color is the final colour (own colour, tint and groups' alpha).
    virtual void populateMesh(std::vector<UiVertex>& out, const glm::vec4& color) const = 0;

private:
    friend class UiTree;
    glm::vec4 color_{1};
    glm::vec4 tint_{1};
    bool raycastTarget_ = true;
    UiMaterial material_;
    int maskDepth_ = 0;
};

/// Appends two triangles of an axis-aligned quad.
void appendQuad(std::vector<UiVertex>& out, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
                const glm::vec4& color);

}  // namespace pl
