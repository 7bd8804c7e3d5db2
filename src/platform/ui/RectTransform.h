#pragma once
// The rectangle of a UI element inside its parent's rectangle, in canvas units. The element's pivot
// sits at the object's Transform local position, so the Transform's scale and rotation apply about the
// pivot and moving the Transform (tweens, shakes) moves the anchored position with it.
#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace pl {

class Camera;

/// A rectangle in a local space: min corner and size.
struct Rect {
    glm::vec2 min{0};
    glm::vec2 size{0};
    glm::vec2 max() const { return min + size; }
    glm::vec2 center() const { return min + size * 0.5f; }
    bool contains(glm::vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
};

class RectTransform final : public Component {
public:
    /// Fractions (0..1) of the parent rectangle the corners are tied to.
    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    void setAnchorMin(glm::vec2 a);
    void setAnchorMax(glm::vec2 a);
    void setAnchors(glm::vec2 min, glm::vec2 max);
    /// Fraction of the own rectangle the position refers to and scale turns about.
    glm::vec2 pivot() const { return pivot_; }
    void setPivot(glm::vec2 p);
    /// Pivot position relative to the anchors' reference point, canvas units.
    glm::vec2 anchoredPosition() const;
    void setAnchoredPosition(glm::vec2 p);
    /// Size beyond the distance between the anchors, canvas units.
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(glm::vec2 s);
    /// Anchors at one point with this size, for fixed-size elements.
    void setSize(glm::vec2 size) { setSizeDelta(size - (anchorMax_ - anchorMin_) * parentSize()); }
    /// Stretches to fill the parent with these insets (canvas units).
    void stretch(float inset = 0);

    /// The rectangle in local units relative to the pivot.
    Rect rect() const;
    /// The rectangle's corners in screen pixels (bottom-left origin): min and max of the four corners.
    Rect screenRect() const;
    /// True when the screen point lies inside the rectangle.
    bool containsScreenPoint(glm::vec2 screen) const;
    /// The screen point in local units relative to the pivot. Screen-space canvases map pixels directly,
    /// so camera may be null (it is the canvas's camera where one is set). False if the element is flat
    /// to the screen (zero scale).
    bool screenPointToLocalPoint(glm::vec2 screen, const Camera* camera, glm::vec2& local) const;

    /// The parent element, or null for a canvas root.
    RectTransform* parentRect() const;
    /// Local units to the parent element's local units (to screen pixels for a canvas root).
    glm::mat4 localMatrix() const;
    /// Local units to screen pixels.
    glm::mat4 worldMatrix() const;
    /// Writes the Transform's local position from the anchored position against the parent's current
    /// rectangle; the UI module calls this for every element before routing input and drawing.
    void refresh();

private:
    glm::vec2 parentSize() const;
    glm::vec2 anchorReference() const;
    void ensureTracked() const;

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100.f};
    // The anchor reference the Transform's local position was last written against.
    mutable glm::vec2 reference_{0};
    mutable bool tracked_ = false;
};

/// A screen point in the local units of a local-to-screen matrix (its plane's x and y); false when
/// the matrix flattens the plane.
bool screenToLocal(const glm::mat4& localToScreen, glm::vec2 screen, glm::vec2& local);

}  // namespace pl
