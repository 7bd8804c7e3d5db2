#pragma once
// The drawing state of one UI graphic: how it tests the stencil that masks write. A value type, so a
// graphic can hand out a fresh copy each time it is asked what to draw with.
#include <string_view>

namespace pl {

/// Stencil comparisons, numbered as UI materials number them ("_StencilComp").
enum class Comparison : int {
    Disabled = 0,  ///< no stencil test; inside a mask the masking system picks Equal
    Never = 1,
    Less = 2,
    Equal = 3,
    LessEqual = 4,
    Greater = 5,
    NotEqual = 6,  ///< with a mask's reference: draws only outside the mask's shape
    GreaterEqual = 7,
    Always = 8,
};

class UiMaterial {
public:
    Comparison stencilComparison() const { return comparison_; }
    void setStencilComparison(Comparison c) { comparison_ = c; }
    /// The stencil value compared against: the depth of masks around the graphic.
    int stencilReference() const { return reference_; }
    void setStencilReference(int ref) { reference_ = ref; }

    /// Named integer properties: "_StencilComp" and "_Stencil". Others are ignored.
    void setInt(std::string_view name, int value) {
        if (name == "_StencilComp" && value >= 0 && value <= 8)
            comparison_ = static_cast<Comparison>(value);
        else if (name == "_Stencil")
            reference_ = value;
    }
    /// The named property, or 0 for an unknown name.
    int getInt(std::string_view name) const {
        if (name == "_StencilComp") return static_cast<int>(comparison_);
        if (name == "_Stencil") return reference_;
        return 0;
    }

    bool operator==(const UiMaterial&) const = default;

private:
    Comparison comparison_ = Comparison::Disabled;
    int reference_ = 0;
};

}  // namespace pl
