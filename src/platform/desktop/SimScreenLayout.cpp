// Where banner views sit and how big they are, in dp and in pixels.
#include <algorithm>
#include <cmath>

#include "platform/core/Screen.h"
#include "platform/desktop/SimScreen.h"
#include "platform/desktop/SimScreenState.h"

namespace pl {
namespace {
constexpr float kBannerMinHeightDp = 50;
constexpr float kBannerMaxHeightDp = 90;
constexpr float kBannerMaxScreenShare = 0.15f;
constexpr float kAdaptiveHeightPerWidth = 50.f / 320.f;

// Null when the key is unknown. The pointer goes into the vector, so use it before a banner is
// added or removed.
simscreen::BannerView* findBanner(std::string_view key) {
    auto& banners = simscreen::state().banners;
    auto it =
        std::find_if(banners.begin(), banners.end(), [key](const simscreen::BannerView& b) { return b.key == key; });
    return it == banners.end() ? nullptr : &*it;
}
}  // namespace

std::optional<ScreenPosition> maxPosition(int code) {
    // The cast relies on the enum's order and on BottomRight being last: code 7 gives
    // BottomCenter. Reordering ScreenPosition would change what the codes mean.
    if (code < 0 || code > static_cast<int>(ScreenPosition::BottomRight)) return std::nullopt;
    return static_cast<ScreenPosition>(code);
}

std::optional<ScreenPosition> admobPosition(int code) {
    using P = ScreenPosition;
    // A table, because these codes do not follow the enum: 1 is BottomCenter here, while a cast
    // would give TopCenter.
    constexpr P kByCode[] = {P::TopCenter,  P::BottomCenter, P::TopLeft, P::TopRight,
                             P::BottomLeft, P::BottomRight,  P::Centered};
    if (code < 0 || code >= static_cast<int>(std::size(kByCode))) return std::nullopt;
    return kByCode[code];
}

void SimScreen::setDensity(float dpAcrossWidth) { Screen::setWidthDp(dpAcrossWidth); }
float SimScreen::density() { return Screen::widthDp(); }
float SimScreen::pixelsPerDp() { return Screen::pixelsPerDp(); }

glm::vec2 SimScreen::screenSizeDp() {
    return glm::vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) / pixelsPerDp();
}

float SimScreen::adaptiveBannerHeightDp(float widthDp) {
    // On a screen 800 dp high, 15% is 120, so the cap is 90; a width of 360 gives 56.25, rounded
    // to 56. On one 300 dp high the cap is 45, yet the outer max returns 50: the minimum wins over
    // the screen share.
    const float most = std::min(kBannerMaxHeightDp, std::floor(screenSizeDp().y * kBannerMaxScreenShare));
    return std::max(kBannerMinHeightDp, std::min(most, std::round(widthDp * kAdaptiveHeightPerWidth)));
}

glm::vec2 SimScreen::bannerSizeDp(const BannerRequest& request) {
    // The width is settled first because the adaptive height depends on it. Zero or negative sizes
    // take the defaults, so an empty request on a 360 by 800 dp screen gives 360 by 56.
    const float width = request.widthDp > 0 ? request.widthDp : screenSizeDp().x;
    return {width, request.heightDp > 0 ? request.heightDp : adaptiveBannerHeightDp(width)};
}

void SimScreen::setBanner(std::string_view key, BannerRequest request) {
    if (auto* banner = findBanner(key)) {
        // Replaces the request alone, which keeps `shown` and the view's place in the list.
        banner->request = std::move(request);
        return;
    }
    simscreen::ensureSystemLayer();
    simscreen::state().banners.push_back({std::string(key), std::move(request), false});
}

void SimScreen::showBanner(std::string_view key) {
    if (auto* banner = findBanner(key)) banner->shown = true;
}
void SimScreen::hideBanner(std::string_view key) {
    if (auto* banner = findBanner(key)) banner->shown = false;
}
void SimScreen::removeBanner(std::string_view key) {
    std::erase_if(simscreen::state().banners, [key](const simscreen::BannerView& b) { return b.key == key; });
}
bool SimScreen::bannerShown(std::string_view key) {
    const auto* banner = findBanner(key);
    return banner && banner->shown;
}

std::optional<glm::vec4> SimScreen::bannerRect(std::string_view key) {
    const auto* banner = findBanner(key);
    if (!banner) return std::nullopt;
    // Worked out on each call from the current screen size and density, for hidden views as well.
    return simscreen::placeBanner(banner->request);
}

glm::vec4 simscreen::placeBanner(const BannerRequest& request) {
    const glm::vec2 size = SimScreen::bannerSizeDp(request) * SimScreen::pixelsPerDp();
    // The pixels left over beside and below the banner. A banner 960 wide on a 1080 screen leaves
    // 120, so x is 0 at the left, 60 centred and 120 at the right. A banner larger than the screen
    // makes this negative.
    const glm::vec2 room = glm::vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) - size;
    using P = ScreenPosition;
    const P p = request.position;
    const bool left = p == P::TopLeft || p == P::CenterLeft || p == P::BottomLeft;
    const bool right = p == P::TopRight || p == P::CenterRight || p == P::BottomRight;
    const bool top = p == P::TopLeft || p == P::TopCenter || p == P::TopRight;
    const bool bottom = p == P::BottomLeft || p == P::BottomCenter || p == P::BottomRight;
    // A position that is neither left nor right is centred across, and likewise for y: CenterLeft
    // gets x 0 and half the spare height.
    const float x = left ? 0 : right ? room.x : room.x * 0.5f;
    const float y = top ? 0 : bottom ? room.y : room.y * 0.5f;
    return glm::vec4(x, y, size.x, size.y);
}

}  // namespace pl
