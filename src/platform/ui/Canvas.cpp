/*
 * Keeps the shared list of enabled canvases and turns the screen size into a scale. OnEnable,
 * OnDisable and setSortingOrder only mark the order dirty; the next sorted() call copies the
 * enabled list and sorts it, so several changes in a row cost one sort. Between calls the sorted
 * copy may lag behind the enabled list.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Reset.h"
#include "platform/core/Screen.h"

namespace pl {

namespace {
std::vector<Canvas*> gEnabled;  // in enabling order
std::vector<Canvas*> gSorted;
bool gDirty = false;
const bool kCanvasReset = Reset::add([] {
    gEnabled.clear();
    gSorted.clear();
    gDirty = false;
});
}  // namespace

float Canvas::scaleFactor() const {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    if (w <= 0 || h <= 0 || reference_.x <= 0 || reference_.y <= 0) return 1;
    // Blend in log space so match 0.5 treats halving width and doubling height alike.
    const float m = std::clamp(match_, 0.f, 1.f);
    // With the default reference and match 0, a 540x1200 screen gives 540 / 1080 = 0.5, so size()
    // is 1080x2400 units.
    return std::exp2(std::log2(w / reference_.x) * (1 - m) + std::log2(h / reference_.y) * m);
}

glm::vec2 Canvas::size() const {
    return glm::vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) / scaleFactor();
}

void Canvas::setSortingOrder(int order) {
    sortingOrder_ = order;
    gDirty = true;
}

const std::vector<Canvas*>& Canvas::sorted() {
    if (gDirty) {
        gSorted = gEnabled;
        std::stable_sort(gSorted.begin(), gSorted.end(),
                         [](const Canvas* a, const Canvas* b) { return a->sortingOrder_ < b->sortingOrder_; });
        gDirty = false;
    }
    return gSorted;
}

void Canvas::OnEnable() {
    gEnabled.push_back(this);
    gDirty = true;
}

void Canvas::OnDisable() {
    gEnabled.erase(std::remove(gEnabled.begin(), gEnabled.end(), this), gEnabled.end());
    gDirty = true;
}

}  // namespace pl
