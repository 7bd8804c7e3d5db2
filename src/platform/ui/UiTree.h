#pragma once
// One canvas flattened in drawing order (hierarchy order, later siblings on top), with what groups and
// masks imply for each element. Drawing walks it forwards, raycasts backwards. Buffers are reused.
#include <vector>

#include <glm/glm.hpp>

namespace pl {

class Canvas;
class GameObject;
class Graphic;

struct UiItem {
    enum class Kind : unsigned char { Graphic, MaskBegin, MaskEnd };
    Kind kind = Kind::Graphic;
    Graphic* graphic = nullptr;  ///< for mask items: the mask's graphic
    glm::mat4 matrix{1};         ///< local units to screen pixels
    float alpha = 1;             ///< product of the groups' alpha
    int stencil = 0;             ///< masks around a graphic; a mask's own depth (1 = outermost)
    int clip = -1;               ///< index of the innermost enclosing MaskBegin, -1 if none
    bool raycastable = true;     ///< no group above blocks raycasts
};

class UiTree {
public:
    /// Rebuilds the items of one canvas; also refreshes the Transforms of its elements.
    void build(Canvas& canvas);
    const std::vector<UiItem>& items() const { return items_; }
    /// Topmost raycastable graphic whose rectangle (and enclosing masks) contain the screen point.
    Graphic* raycast(glm::vec2 screen) const;

private:
    struct Context {
        glm::mat4 matrix;
        float alpha;
        int depth;
        int clip;
        bool raycastable;
    };
    void visit(GameObject& object, Context context);
    bool insideClip(int clip, glm::vec2 screen) const;
    std::vector<UiItem> items_;
};

}  // namespace pl
