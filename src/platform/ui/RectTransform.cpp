/*
 * Resolves anchors, pivot and size into rectangles and matrices. Sizes and matrices are worked out
 * on each call by walking up the parents, while the position lives in the Transform. The anchored
 * position is the Transform's position minus reference_, the anchor point it was last written
 * against, so moving the Transform directly shows up as an anchored offset. Code that changes
 * anchors or pivot must rewrite the position so that both stay in step.
 */
#include "platform/ui/RectTransform.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"

namespace pl {
namespace {

// Where a screen-space canvas puts its origin.
glm::vec3 screenCentre() { return glm::vec3(Screen::width(), Screen::height(), 0) * 0.5f; }

}  // namespace

RectTransform* RectTransform::parentRect() const {
    GameObject* parent = gameObject().parent();
    return parent ? parent->getComponent<RectTransform>() : nullptr;
}

glm::vec2 RectTransform::parentSize() const {
    const RectTransform* parent = parentRect();
    return parent ? parent->rect().size : glm::vec2(0);
}

// With anchors 0 and 1 in an 800 wide parent, a size delta of -20 gives 780, and a 0.5 pivot puts
// min at -390. A root with a canvas takes the canvas size and ignores its size delta.
Rect RectTransform::rect() const {
    glm::vec2 size = sizeDelta_;
    if (const RectTransform* parent = parentRect())
        size += parent->rect().size * (anchorMax_ - anchorMin_);
    else if (const Canvas* canvas = getComponent<Canvas>())
        size = canvas->size();
    return Rect{-size * pivot_, size};
}

glm::vec2 RectTransform::anchorReference() const {
    const RectTransform* parent = parentRect();
    if (!parent) return glm::vec2(0);
    const Rect pr = parent->rect();
    // Between the anchors the pivot picks the point: in a parent from -400 to 400, anchors 0.25
    // and 0.75 with pivot 0 give -400 + 800 * 0.25 = -200.
    return pr.min + pr.size * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void RectTransform::ensureTracked() const {
    if (tracked_) return;
    // A new element starts at its anchors' reference point.
    tracked_ = true;
    // The x and y the Transform held until now are discarded; z is kept. setAnchoredPosition marks
    // the element as tracked itself, so a position set first is not reset here.
    reference_ = anchorReference();
    Transform& t = transform();
    t.setLocalPosition(glm::vec3(reference_, t.localPosition().z));
}

glm::vec2 RectTransform::anchoredPosition() const {
    ensureTracked();
    return glm::vec2(transform().localPosition()) - reference_;
}

void RectTransform::setAnchoredPosition(glm::vec2 p) {
    tracked_ = true;
    reference_ = anchorReference();
    Transform& t = transform();
    t.setLocalPosition(glm::vec3(reference_ + p, t.localPosition().z));
}

void RectTransform::refresh() {
    if (!parentRect()) {
        if (const Canvas* canvas = getComponent<Canvas>()) {
            transform().setLocalPosition(screenCentre());
            transform().setLocalScale(glm::vec3(canvas->scaleFactor()));
        }
        return;
    }
    // Not a no-op: the read uses the old reference and the write a new one. With reference 100 and
    // position 130, a parent change that moves the reference to 150 puts the position at 180.
    // References depend on parent sizes, not parent positions, so elements can be refreshed in any
    // order.
    setAnchoredPosition(anchoredPosition());
}

void RectTransform::setAnchorMin(glm::vec2 a) {
    const glm::vec2 keep = anchoredPosition();
    anchorMin_ = a;
    setAnchoredPosition(keep);
}

void RectTransform::setAnchorMax(glm::vec2 a) {
    const glm::vec2 keep = anchoredPosition();
    anchorMax_ = a;
    setAnchoredPosition(keep);
}

void RectTransform::setAnchors(glm::vec2 min, glm::vec2 max) {
    // The offset is kept, not the place: moving both x anchors from 0.5 to 1 in an 800 wide parent
    // shifts the element 400 units right.
    const glm::vec2 keep = anchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    setAnchoredPosition(keep);
}

void RectTransform::setPivot(glm::vec2 p) {
    const glm::vec2 keep = anchoredPosition();
    pivot_ = p;
    setAnchoredPosition(keep);
}

void RectTransform::setSizeDelta(glm::vec2 s) { sizeDelta_ = s; }

void RectTransform::stretch(float inset) {
    anchorMin_ = glm::vec2(0);
    anchorMax_ = glm::vec2(1);
    // An inset of 10 gives a delta of -20: in an 800 wide parent the element is 780 wide, with 10
    // free on each side when the pivot is centred.
    sizeDelta_ = glm::vec2(-2 * inset);
    setAnchoredPosition(glm::vec2(0));
}

glm::mat4 RectTransform::localMatrix() const {
    const Transform& t = transform();
    if (!parentRect()) {
        if (const Canvas* canvas = getComponent<Canvas>()) {
            const glm::mat4 m = glm::translate(glm::mat4(1), screenCentre());
            return glm::scale(m, glm::vec3(canvas->scaleFactor()));
        }
        return t.localToWorldMatrix();
    }
    // Uses the anchor point of this moment instead of the stored position, so the matrix follows a
    // resized parent even before refresh runs.
    const glm::vec3 position(anchorReference() + anchoredPosition(), t.localPosition().z);
    return glm::translate(glm::mat4(1), position) * glm::mat4_cast(t.localRotation()) *
           glm::scale(glm::mat4(1), t.localScale());
}

glm::mat4 RectTransform::worldMatrix() const {
    const RectTransform* parent = parentRect();
    return parent ? parent->worldMatrix() * localMatrix() : localMatrix();
}

Rect RectTransform::screenRect() const {
    const glm::mat4 m = worldMatrix();
    const Rect r = rect();
    glm::vec2 lo(INFINITY), hi(-INFINITY);
    // All four corners are needed, because under rotation any of them can be the extreme one.
    for (glm::vec2 corner : {r.min, r.max(), glm::vec2(r.min.x, r.max().y), glm::vec2(r.max().x, r.min.y)}) {
        const glm::vec2 s(m * glm::vec4(corner, 0, 1));
        lo = glm::min(lo, s);
        hi = glm::max(hi, s);
    }
    return Rect{lo, hi - lo};
}

bool screenToLocal(const glm::mat4& m, glm::vec2 screen, glm::vec2& local) {
    const glm::vec2 a(m[0]), b(m[1]), t(m[3]);
    // Solves the two equations for x and y by Cramer's rule. With scale 2 and translation (100,
    // 50), screen point (140, 90) gives d = (40, 40), det = 4 and local (20, 20). On failure local
    // is left untouched.
    const float det = a.x * b.y - b.x * a.y;
    if (std::abs(det) < 1e-12f) return false;
    const glm::vec2 d = screen - t;
    local = glm::vec2(d.x * b.y - b.x * d.y, a.x * d.y - d.x * a.y) / det;
    return true;
}

bool RectTransform::screenPointToLocalPoint(glm::vec2 screen, const Camera* /*camera*/, glm::vec2& local) const {
    return screenToLocal(worldMatrix(), screen, local);
}

bool RectTransform::containsScreenPoint(glm::vec2 screen) const {
    glm::vec2 local;
    // The left side must come first: local has no value until the conversion succeeds.
    return screenPointToLocalPoint(screen, nullptr, local) && rect().contains(local);
}

}  // namespace pl
