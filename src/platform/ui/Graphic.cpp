/*
 * Builds the draw-time copy of a graphic's material and the two-triangle quads that make up its
 * mesh.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/RectTransform.h"

namespace pl {

RectTransform* Graphic::rectTransform() const { return getComponent<RectTransform>(); }

UiMaterial Graphic::materialForRendering() {
    UiMaterial m = material_;
    if (maskDepth_ > 0) {
        m.setStencilReference(maskDepth_);
        // Only an unset comparison is replaced, so a NotEqual chosen on the material survives
        // inside a mask.
        if (m.stencilComparison() == Comparison::Disabled) m.setStencilComparison(Comparison::Equal);
    }
    return m;
}

void appendQuad(std::vector<UiVertex>& out, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
                const glm::vec4& color) {
    const UiVertex a{min, uvMin, color};
    const UiVertex b{{max.x, min.y}, {uvMax.x, uvMin.y}, color};
    const UiVertex c{max, uvMax, color};
    const UiVertex d{{min.x, max.y}, {uvMin.x, uvMax.y}, color};
    // Both triangles share the diagonal a-c and wind the same way.
    out.insert(out.end(), {a, b, c, a, c, d});
}

}  // namespace pl
