#pragma once
// The root of a UI tree drawn over the 3D view (screen-space overlay). It scales its units from a
// reference resolution: a 1080x1920 layout fills any screen, matching the screen's width by default
// (match 0) so portrait phones of every height show the same width; match 1 matches height instead,
// values between blend the two. Canvases draw by sortingOrder, higher on top.
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace pl {

class RectTransform;

class Canvas final : public Component {
public:
    static constexpr glm::vec2 kReferenceResolution{1080.f, 1920.f};

    glm::vec2 referenceResolution() const { return reference_; }
    void setReferenceResolution(glm::vec2 r) { reference_ = r; }
    /// 0 matches width, 1 matches height.
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float m) { match_ = m; }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order);

    /// Screen pixels per canvas unit for the current screen size.
    float scaleFactor() const;
    /// The canvas's extent in canvas units (the screen divided by the scale factor).
    glm::vec2 size() const;

    /// Live canvases sorted by sortingOrder (stable: equal orders keep their enabling order). The list
    /// is rebuilt only when canvases come, go or change order.
    static const std::vector<Canvas*>& sorted();

    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec2 reference_ = kReferenceResolution;
    float match_ = 0;
    int sortingOrder_ = 0;
};

}  // namespace pl
