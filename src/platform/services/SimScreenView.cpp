// Draws the simulated screen as plain generated screens: banner views, then the dialog on top, or, while
// covered, only the cover on top. Clicks are recorded here and acted on at the next frame's start.
#include <cmath>
#include <cstdio>
#include <functional>
#include <string_view>

#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/render/Gui.h"
#include "platform/services/SimScreenState.h"

namespace pl::simscreen {
namespace {

using Rect = Gui::Rect;

const glm::vec4 kInk{0.1f, 0.1f, 0.12f, 1};
const glm::vec4 kPaper{0.97f, 0.97f, 0.98f, 1};
const glm::vec4 kDim{0, 0, 0, 0.6f};

float dp(float value) { return value * SimScreen::pixelsPerDp(); }
float screenWidth() { return static_cast<float>(Screen::width()); }
float screenHeight() { return static_cast<float>(Screen::height()); }
Rect wholeScreen() { return {0, 0, screenWidth(), screenHeight()}; }
/// A full-width line of text centred at `y` (a share of the screen's height).
Rect line(float y, float heightDp) { return {0, screenHeight() * y - dp(heightDp) * 0.5f, screenWidth(), dp(heightDp)}; }
int secondsLeft(double total, double elapsed) { return static_cast<int>(std::ceil(std::max(0.0, total - elapsed))); }

// Each network's creatives get their own colour, so a glance tells which one filled.
glm::vec4 networkColor(std::string_view network) {
    static const glm::vec4 kPalette[] = {{0.05f, 0.33f, 0.72f, 1}, {0.1f, 0.52f, 0.3f, 1}, {0.55f, 0.2f, 0.5f, 1},
                                         {0.7f, 0.38f, 0.08f, 1}};
    return kPalette[std::hash<std::string_view>{}(network) % std::size(kPalette)];
}

void drawBanner(const BannerView& banner) {
    const glm::vec4 at = placeBanner(banner.spec);
    if (banner.spec.background.a > 0) Gui::fill({0, at.y, screenWidth(), at.w}, banner.spec.background);
    const Rect rect{at.x, at.y, at.z, at.w};
    Gui::fill(rect, networkColor(banner.spec.network));
    const glm::vec2 size = SimScreen::bannerSizeDp(banner.spec);
    char text[160];
    std::snprintf(text, sizeof text, "%s test ad %.0fx%.0f", banner.spec.network.c_str(), size.x, size.y);
    const float textDp = std::min(14.f, size.y * 0.28f);
    Gui::label({rect.x, rect.y, rect.width, rect.height * 0.55f}, text, dp(textDp));
    Gui::label({rect.x, rect.y + rect.height * 0.45f, rect.width, rect.height * 0.55f}, banner.spec.adUnitId,
               dp(textDp * 0.8f));
}

void drawAd(OpenCover& cover, double elapsed) {
    const CoverSpec& spec = cover.spec;
    Gui::fill(wholeScreen(), networkColor(spec.network));
    char text[96];
    Gui::label(line(0.08f, 20), "Test Ad", dp(14));
    Gui::label(line(0.32f, 36), spec.format, dp(30));
    Gui::label(line(0.4f, 24), spec.network, dp(20));
    Gui::label(line(0.45f, 18), spec.adUnitId, dp(12));
    if (spec.seconds >= 0) {
        std::snprintf(text, sizeof text, "Ad ends in %d s", secondsLeft(spec.seconds, elapsed));
        Gui::label(line(0.6f, 24), text, dp(18));
    }
    if (cover.rewarded) {
        Gui::label(line(0.68f, 28), "Reward earned", dp(22));
    } else if (spec.rewardAfter >= 0) {
        std::snprintf(text, sizeof text, "Reward in %d s", secondsLeft(spec.rewardAfter, elapsed));
        Gui::label(line(0.68f, 28), text, dp(22));
    }
    const Rect close{screenWidth() - dp(56), dp(16), dp(40), dp(40)};
    if (elapsed + kClockSlack >= spec.closeButtonAfter) {
        if (Gui::button(close, "X")) cover.closeClicked = true;
    } else {
        std::snprintf(text, sizeof text, "%d", secondsLeft(spec.closeButtonAfter, elapsed));
        Gui::label(close, text, dp(16));
    }
}

/// A centred card over the dimmed app; returns its rect.
Rect card(float heightDp) {
    Gui::fill(wholeScreen(), kDim);
    const Rect rect{screenWidth() * 0.08f, (screenHeight() - dp(heightDp)) * 0.5f, screenWidth() * 0.84f, dp(heightDp)};
    Gui::fill(rect, kPaper, dp(12));
    return rect;
}

Rect textRow(const Rect& card, float topDp, float heightDp) {
    return {card.x, card.y + dp(topDp), card.width, dp(heightDp)};
}

/// Two buttons side by side at the bottom of a card; 1 for the left one clicked, 2 for the right one.
int buttonPair(const Rect& card, std::string_view left, std::string_view right) {
    const float gap = dp(12), height = dp(44);
    const float width = (card.width - gap * 3) * 0.5f, y = card.y + card.height - height - gap;
    const bool leftClicked = Gui::button({card.x + gap, y, width, height}, left);
    const bool rightClicked = Gui::button({card.x + gap * 2 + width, y, width, height}, right);
    return leftClicked ? 1 : rightClicked ? 2 : 0;
}

void drawReview(OpenCover& cover) {
    const Rect rect = card(200);
    Gui::label(textRow(rect, 16, 28), "Rate this app", dp(20), kInk);
    Gui::label(textRow(rect, 52, 24), "Tell others what you think", dp(14), kInk);
    Gui::label(textRow(rect, 84, 36), "*  *  *  *  *", dp(28), kInk);
    if (buttonPair(rect, "Not now", "Submit") != 0) cover.closeClicked = true;
}

void drawWifiPicker(OpenCover& cover) {
    Gui::fill(wholeScreen(), kPaper);
    Gui::label(line(0.06f, 32), "Wi-Fi", dp(24), kInk);
    constexpr std::string_view kNetworks[] = {"HomeNetwork", "Cafe-Guest", "Office 5G"};
    for (size_t i = 0; i < std::size(kNetworks); ++i) {
        const Rect row{dp(16), dp(90) + dp(56) * static_cast<float>(i), screenWidth() - dp(32), dp(48)};
        Gui::fill(row, glm::vec4(0.88f, 0.89f, 0.92f, 1), dp(6));
        Gui::label(row, kNetworks[i], dp(16), kInk);
    }
    if (Gui::button({screenWidth() * 0.25f, screenHeight() - dp(80), screenWidth() * 0.5f, dp(48)}, "Done"))
        cover.closeClicked = true;
}

void drawDialog(OpenDialog& dialog) {
    const Rect rect = card(260);
    const bool consent = dialog.spec.kind == DialogKind::ConsentForm;
    Gui::label(textRow(rect, 16, 28), consent ? "This app asks for your consent" : "Privacy options", dp(18), kInk);
    Gui::label(textRow(rect, 56, 20), "to use your personal data for", dp(13), kInk);
    Gui::label(textRow(rect, 78, 20), "personalised advertising and content,", dp(13), kInk);
    Gui::label(textRow(rect, 100, 20), "measurement and audience research.", dp(13), kInk);
    switch (buttonPair(rect, "Do not consent", "Consent")) {
        case 1: dialog.clicked = DialogAnswer::DoNotConsent; break;
        case 2: dialog.clicked = DialogAnswer::Consent; break;
        default: break;
    }
}

void drawCover(OpenCover& cover) {
    const double elapsed = Time::realtimeExact() - cover.openedAt;
    switch (cover.spec.kind) {
        case CoverKind::Review: drawReview(cover); break;
        case CoverKind::WifiPicker: drawWifiPicker(cover); break;
        default: drawAd(cover, elapsed); break;
    }
}

}  // namespace

void drawScreen() {
    State& s = state();
    if (!s.covers.empty()) {
        drawCover(s.covers.back());  // opaque: nothing beneath shows
        return;
    }
    for (const BannerView& banner : s.banners)
        if (banner.shown) drawBanner(banner);
    if (!s.dialogs.empty()) drawDialog(s.dialogs.back());
}

}  // namespace pl::simscreen
