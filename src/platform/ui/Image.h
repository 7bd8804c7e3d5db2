#pragma once
// A sprite (or plain colour) stretched over the element's rectangle: simple, nine-slice (sprite
// border kept unstretched) or filled part-way for bars and radial timers.
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace pl {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
public:
    // Fill origins: Horizontal Left 0, Right 1; Vertical Bottom 0, Top 1; Radial360 Bottom 0, Right 1,
    // Top 2, Left 3.
    static constexpr int kOriginLeft = 0, kOriginRight = 1;
    static constexpr int kOriginBottom = 0, kOriginTop = 1;
    static constexpr int kRadialBottom = 0, kRadialRight = 1, kRadialTop = 2, kRadialLeft = 3;

    const SpritePtr& sprite() const { return sprite_; }
    /// Swaps the picture; null draws plain colour.
    void setSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    ImageType type() const { return type_; }
    void setType(ImageType t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod m) { fillMethod_ = m; }
    int fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int origin) { fillOrigin_ = origin; }
    /// 0..1 of the image shown when Filled.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount) { fillAmount_ = amount < 0 ? 0 : (amount > 1 ? 1 : amount); }
    /// Radial fills sweep clockwise (else counter-clockwise) from the origin.
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool on) { fillClockwise_ = on; }
    /// Sizes the element to the sprite's pixels.
    void setNativeSize();

    const Texture* texture() const override { return sprite_ ? &sprite_->texture() : nullptr; }
    void populateMesh(std::vector<UiVertex>& out, const glm::vec4& color) const override;

private:
    void sliced(std::vector<UiVertex>& out, const glm::vec4& color, glm::vec2 min, glm::vec2 max) const;
    void filled(std::vector<UiVertex>& out, const glm::vec4& color, glm::vec2 min, glm::vec2 max) const;
    void radial(std::vector<UiVertex>& out, const glm::vec4& color, glm::vec2 min, glm::vec2 max) const;

    SpritePtr sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
};

}  // namespace pl
