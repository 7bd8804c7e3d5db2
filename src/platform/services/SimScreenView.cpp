// Draws the simulated screen as plain generated screens: banner views, then the dialog on top, or, while
// covered, only the cover on top. Clicks are recorded here and acted on at the next frame's start.
#include <cmath>
#include <cstdint>
#include <cstdio>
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
const glm::vec4 kStarLit{1, 0.75f, 0.1f, 1};
const glm::vec4 kStarRim{0.55f, 0.55f, 0.6f, 1};
// Floor for the lengths drawAd scales down, so text stays readable in a small preview box.
constexpr float kSmallestTextPixels = 10;

float dp(float value) { return value * SimScreen::pixelsPerDp(); }
float screenWidth() { return static_cast<float>(Screen::width()); }
float screenHeight() { return static_cast<float>(Screen::height()); }
Rect wholeScreen() { return {0, 0, screenWidth(), screenHeight()}; }
/// A full-width line of text centred at `y` (a share of the screen's height).
Rect line(float y, float heightDp) {
    return {0, screenHeight() * y - dp(heightDp) * 0.5f, screenWidth(), dp(heightDp)};
}
// Rounds up so a countdown reads 1 until the time is really reached: 5 s in total with 4.2 s gone
// shows 1. Past the end it stays at 0.
int secondsLeft(double total, double elapsed) { return static_cast<int>(std::ceil(std::max(0.0, total - elapsed))); }

// Each network's creatives get their own colour, so a glance tells which one filled.
glm::vec4 networkColor(std::string_view network) {
    static const glm::vec4 kPalette[] = {
        {0.7f, 0.38f, 0.08f, 1}, {0.1f, 0.52f, 0.3f, 1}, {0.55f, 0.2f, 0.5f, 1}, {0.05f, 0.33f, 0.72f, 1}};
    uint32_t hash = 0;
    // The cast keeps the hash the same where char is signed, and unsigned overflow simply wraps.
    // "AdMob" lands on entry 1 (green) and "AppLovin" on entry 3 (blue); with four entries, other
    // names can share a colour.
    for (const char c : network) hash = hash * 31 + static_cast<unsigned char>(c);
    return kPalette[hash % std::size(kPalette)];
}

void drawBanner(const BannerView& banner) {
    const glm::vec4 at = placeBanner(banner.request);
    // The strip spans the whole screen width at the creative's height, and is filled first so the
    // creative lies on top of it. Zero alpha means no strip.
    if (banner.request.background.a > 0) Gui::fill({0, at.y, screenWidth(), at.w}, banner.request.background);
    const Rect rect{at.x, at.y, at.z, at.w};
    Gui::fill(rect, networkColor(banner.request.network));
    const glm::vec2 size = SimScreen::bannerSizeDp(banner.request);
    char text[160];
    // snprintf cuts a long network name to fit the buffer.
    std::snprintf(text, sizeof text, "%s test ad %.0fx%.0f", banner.request.network.c_str(), size.x, size.y);
    // Both rows are 1.2 text heights tall and meet at the middle, so at 28% of the banner's height
    // they take about two thirds of it. A 50 dp banner reaches the 14 dp cap; a 30 dp one gets 8.4
    // dp.
    const float textHeight = dp(std::min(14.f, size.y * 0.28f));
    const float middle = rect.y + rect.height * 0.5f;
    Gui::label({rect.x, middle - textHeight * 1.2f, rect.width, textHeight * 1.2f}, text, textHeight);
    Gui::label({rect.x, middle, rect.width, textHeight * 1.2f}, banner.request.adUnitId, textHeight * 0.8f);
}

// The creative fills `frame` (the whole screen, or a developer scene's preview box); true when its
// close button (or an app-open's footer) was clicked. One countdown: it runs to the close button and
// gives way to it, so it never reads 0.
bool drawAd(const CoverRequest& request, double elapsed, bool rewarded, const Rect& frame) {
    const float scale = frame.width / screenWidth();
    auto px = [scale](float valueDp) { return std::max(dp(valueDp) * scale, kSmallestTextPixels); };
    auto row = [&](float y, float heightDp) {
        return Rect{frame.x, frame.y + frame.height * y - px(heightDp) * 0.5f, frame.width, px(heightDp)};
    };
    Gui::fill(frame, networkColor(request.network));
    char text[96];
    Gui::label(row(0.08f, 20), "Test Ad", px(14));
    Gui::label(row(0.32f, 36), request.format, px(30));
    Gui::label(row(0.4f, 24), request.network, px(20));
    Gui::label(row(0.45f, 18), request.adUnitId, px(12));
    const bool closable = elapsed + kClockSlack >= request.closeButtonAfter;
    if (!closable) {
        std::snprintf(text, sizeof text, "Ad ends in %d s", secondsLeft(request.closeButtonAfter, elapsed));
        Gui::label(row(0.6f, 24), text, px(18));
    }
    if (rewarded) {
        Gui::label(row(0.68f, 28), "Reward earned", px(22));
    } else if (request.rewardAfter >= 0) {
        std::snprintf(text, sizeof text, "Reward in %d s", secondsLeft(request.rewardAfter, elapsed));
        Gui::label(row(0.68f, 28), text, px(22));
    }
    bool clicked = false;
    if (request.kind == CoverKind::AppOpen) {
        // The app-open format's footer: the app's icon and a way back to it.
        const Rect footer{frame.x, frame.y + frame.height - px(72), frame.width, px(72)};
        Gui::fill(footer, kPaper);
        Gui::fill({footer.x + px(16), footer.y + px(14), px(44), px(44)}, glm::vec4(0.93f, 0.24f, 0.2f, 1), px(10));
        const Rect go{footer.x + px(72), footer.y, footer.width - px(88), footer.height};
        Gui::label(go, "Continue to app  >", px(18), kInk);
        const glm::vec4 tint = Gui::color();
        Gui::setColor(glm::vec4(0));  // the whole footer takes the press; its look is drawn above
        clicked = Gui::button(footer, "");
        Gui::setColor(tint);
    }
    const Rect close{frame.x + frame.width - px(56), frame.y + px(16), px(40), px(40)};
    if (closable) return Gui::button(close, "X") || clicked;
    Gui::fill(close, glm::vec4(0, 0, 0, 0.35f), px(20));
    std::snprintf(text, sizeof text, "%d", secondsLeft(request.closeButtonAfter, elapsed));
    Gui::label(close, text, px(16));
    return clicked;
}

/// A centred card over the dimmed app; returns its rect.
Rect card(float heightDp) {
    // The dimming goes over the whole screen before the card, so banners drawn earlier in the
    // frame are darkened as well.
    Gui::fill(wholeScreen(), kDim);
    // Margins of 8% on each side leave 84% for the card, which is centred by height.
    const Rect rect{screenWidth() * 0.08f, (screenHeight() - dp(heightDp)) * 0.5f, screenWidth() * 0.84f, dp(heightDp)};
    Gui::fill(rect, kPaper, dp(12));
    return rect;
}

Rect textRow(const Rect& card, float topDp, float heightDp) {
    return {card.x, card.y + dp(topDp), card.width, dp(heightDp)};
}

/// Two buttons side by side at the bottom of a card; 1 for the left one clicked, 2 for the right one.
int buttonPair(const Rect& card, std::string_view left, std::string_view right) {
    const float gap = dp(12), height = dp(36);
    // Three gaps: left edge, between the buttons, right edge. On a 360 dp wide screen the card is
    // 302.4 dp, so each button gets (302.4 - 36) / 2 = 133.2 dp.
    const float width = (card.width - gap * 3) * 0.5f, y = card.y + card.height - height - gap;
    // Both buttons are called before the result is chosen, because a call is also what draws the
    // button. Folding them into one short-circuit condition would drop the right one in the frame
    // the left is clicked.
    const bool leftClicked = Gui::button({card.x + gap, y, width, height}, left);
    const bool rightClicked = Gui::button({card.x + gap * 2 + width, y, width, height}, right);
    return leftClicked ? 1 : rightClicked ? 2 : 0;
}

// The store's card: five stars that light up to the one tapped, then "Submit".
void drawReview(OpenCover& cover) {
    const Rect rect = card(220);
    Gui::label(textRow(rect, 16, 28), "Rate this app", dp(20), kInk);
    Gui::label(textRow(rect, 52, 24), "Tell others what you think", dp(14), kInk);
    const float size = dp(40), gap = dp(8), left = rect.x + (rect.width - size * 5 - gap * 4) * 0.5f;
    const glm::vec4 tint = Gui::color();
    for (int i = 0; i < 5; ++i) {
        const Rect spot{left + (size + gap) * static_cast<float>(i), rect.y + dp(88), size, size};
        const glm::vec2 centre(spot.x + size * 0.5f, spot.y + size * 0.5f);
        Gui::star(centre, size * 0.5f, kStarRim);
        Gui::star(centre, size * 0.5f - dp(2), i < cover.stars ? kStarLit : kPaper);
        Gui::setColor(glm::vec4(0));
        if (Gui::button(spot, "")) cover.stars = i + 1;
        Gui::setColor(tint);
    }
    if (buttonPair(rect, "Not now", "Submit") != 0) cover.closeClicked = true;
}

void drawWifiPicker(OpenCover& cover) {
    Gui::fill(wholeScreen(), kPaper);
    Gui::label(line(0.06f, 32), "Wi-Fi", dp(24), kInk);
    constexpr std::string_view kNetworks[] = {"HomeNetwork", "Cafe-Guest", "Office 5G"};
    for (size_t i = 0; i < std::size(kNetworks); ++i) {
        // Rows are 48 dp tall at a 56 dp pitch, which leaves 8 dp between them. They are fills and
        // labels that take no click; Done is what closes the picker.
        const Rect row{dp(16), dp(90) + dp(56) * static_cast<float>(i), screenWidth() - dp(32), dp(48)};
        Gui::fill(row, glm::vec4(0.88f, 0.89f, 0.92f, 1), dp(6));
        Gui::label(row, kNetworks[i], dp(16), kInk);
    }
    if (Gui::button({screenWidth() * 0.25f, screenHeight() - dp(80), screenWidth() * 0.5f, dp(48)}, "Done"))
        cover.closeClicked = true;
}

void drawDialog(OpenDialog& dialog) {
    const Rect rect = card(220);
    const bool consent = dialog.request.kind == DialogKind::ConsentForm;
    Gui::label(textRow(rect, 14, 26), consent ? "This app asks for your consent" : "Privacy options", dp(15), kInk);
    const float margin = dp(16);
    Gui::label({rect.x + margin, rect.y + dp(46), rect.width - margin * 2, dp(100)},
               "to use your personal data for personalised advertising and content, measurement and audience "
               "research.",
               dp(12), kInk);
    switch (buttonPair(rect, "Do not consent", "Consent")) {
        case 1: dialog.clicked = DialogAnswer::DoNotConsent; break;
        case 2: dialog.clicked = DialogAnswer::Consent; break;
        default: break;
    }
}

void drawCover(OpenCover& cover) {
    // Real time, because game time stands still under a cover. It has to be the clock openedAt was
    // taken from.
    const double elapsed = Time::realtimeExact() - cover.openedAt;
    switch (cover.request.kind) {
        case CoverKind::Review: drawReview(cover); break;
        case CoverKind::WifiPicker: drawWifiPicker(cover); break;
        // Interstitial, Rewarded and AppOpen share one creative and differ by the request's texts
        // and times.
        default:
            if (drawAd(cover.request, elapsed, cover.rewarded, wholeScreen())) cover.closeClicked = true;
            break;
    }
}

}  // namespace

void drawScreen() {
    State& s = state();
    // Returning here also keeps the buttons of a dialog beneath from being drawn, so it can't be
    // answered until the last cover is gone.
    if (!s.covers.empty()) {
        drawCover(s.covers.back());  // opaque: nothing beneath shows
        return;
    }
    for (const BannerView& banner : s.banners)
        if (banner.shown) drawBanner(banner);
    // Drawn after the banners so it lies over them. With several dialogs open the newest is shown,
    // and the others wait their turn.
    if (!s.dialogs.empty()) drawDialog(s.dialogs.back());
}

}  // namespace pl::simscreen

namespace pl {

void SimScreen::drawPreview(const CoverRequest& request, const glm::vec4& rect) {
    // Zero elapsed and no reward give the opening look. The close result is dropped, so a click in
    // the preview closes nothing.
    simscreen::drawAd(request, 0, false, {rect.x, rect.y, rect.z, rect.w});
}

}  // namespace pl
