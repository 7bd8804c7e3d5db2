#pragma once
// The phone's screen as the simulated SDKs use it:
//  - covers: a full-screen ad, the review flow or the Wi-Fi picker covers the app as another activity
//    does: OnApplicationFocus(false), no game frames (game time stands still, real time and the services
//    go on), the game's audio paused, only the cover drawn; then OnApplicationFocus(true). The pause is
//    the cover's own: it never touches Time::timeScale or AudioListener::pause, so its end resumes
//    nothing that something else paused. The engine's after-late modules (the game's main-thread
//    dispatcher) wait too, as an app's loop does on a phone; what they hold runs once the cover goes.
//  - dialogs: the consent and privacy-options forms; focus notifications only, the game keeps running.
//  - banner views by key, drawn in screen space above the game's UI.
// With a person at the window (attended) covers and dialogs wait for a click on their buttons; otherwise
// (headless, --autoplay) they close or answer by themselves after their scripted time.
// Sizes are in dp: the screen is density() dp across the window's width.
// The screen's clock runs each frame right after input: what falls due (and a click of the frame
// before) is acted on there, before the game's frame.
// Main thread only: every call, and every callback (the SDK hands callbacks to its own thread itself).
// Covers and dialogs need a running engine: without one they do not open (0, and a log line).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace pl {

enum class CoverKind { Interstitial, Rewarded, AppOpen, Review, WifiPicker };
enum class CoverEnd {
    Player,   ///< closed by a click (the ad's close button, the review card's or picker's buttons)
    TimedOut  ///< unattended: closed by itself after its seconds
};

struct CoverRequest {
    CoverKind kind = CoverKind::Interstitial;
    std::string network;   ///< shown on a creative: "AppLovin", "AdMob"
    std::string format;    ///< shown on a creative: "Interstitial", "Rewarded", "AppOpen"
    std::string adUnitId;  ///< shown on a creative
    /// Real seconds on the cover before it closes by itself when unattended; < 0: never.
    double seconds = 5;
    /// Real seconds before the close button appears (ads).
    double closeButtonAfter = 0;
    /// Rewarded: real seconds on the ad at which the reward is earned; < 0: never (not watched to the end).
    /// Earned at most once, before onClosed when both fall in the same frame.
    double rewardAfter = -1;
    std::function<void()> onRewardEarned;
    std::function<void(CoverEnd)> onClosed;
};

enum class DialogKind { ConsentForm, PrivacyOptionsForm };
enum class DialogAnswer {
    Consent,       ///< a person clicked "Consent"
    DoNotConsent,  ///< a person clicked "Do not consent"
    Scripted       ///< unattended: answered by itself as the profile scripts
};

struct DialogRequest {
    DialogKind kind = DialogKind::ConsentForm;
    /// Real seconds before it answers by itself when unattended; < 0: never.
    double answerAfter = 0;
    std::function<void(DialogAnswer)> onAnswered;
};

/// Where a banner view sits on the screen.
enum class ScreenPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};
/// MAX banner position codes: 0 top-left … 8 bottom-right, in ScreenPosition order. Null when unknown.
std::optional<ScreenPosition> maxPosition(int code);
/// AdMob position codes: 0 top, 1 bottom, 2 top-left, 3 top-right, 4 bottom-left, 5 bottom-right, 6 centre.
std::optional<ScreenPosition> admobPosition(int code);

struct BannerRequest {
    ScreenPosition position = ScreenPosition::BottomCenter;
    float widthDp = 0;                         ///< 0: the screen's full width
    float heightDp = 0;                        ///< 0: anchored adaptive for the width
    glm::vec4 background{0.f, 0.f, 0.f, 0.f};  ///< behind the creative, across the full width; clear: none
    std::string network;                       ///< shown on the creative
    std::string adUnitId;                      ///< shown on the creative
};

class SimScreen {
public:
    using CoverId = uint32_t;  ///< 0 is no cover

    /// Opens a cover over the app (on top of any other); the first one takes focus and holds the game.
    static CoverId openCover(CoverRequest request);
    /// Takes a cover down without calling its callbacks; unknown ids do nothing.
    static void closeCover(CoverId id);
    static bool isCoverOpen(CoverId id);
    /// A cover is up: the game gets no frames, no input, no audio.
    static bool covered();
    /// Draws an ad's creative as it looks when it opens, into a box of the screen (top-left pixels:
    /// x, y, width, height) for developer scenes; call it inside OnGUI.
    static void drawPreview(const CoverRequest& request, const glm::vec4& rect);

    using DialogId = uint32_t;  ///< 0 is no dialog
    static DialogId openDialog(DialogRequest request);
    /// Takes a dialog down without calling onAnswered.
    static void closeDialog(DialogId id);
    static bool isDialogOpen(DialogId id);
    static bool hasDialog();

    /// Creates the view hidden, or changes it in place (keeping whether it shows).
    static void setBanner(std::string_view key, BannerRequest request);
    static void showBanner(std::string_view key);
    static void hideBanner(std::string_view key);
    static void removeBanner(std::string_view key);
    static bool bannerShown(std::string_view key);
    /// The view's creative in top-left screen pixels (x, y, width, height); null when no such view.
    static std::optional<glm::vec4> bannerRect(std::string_view key);

    /// dp across the window's width (the profile's screen density; 360 by default); 0 or less is refused.
    /// A device fact like the screen's size: kept when an engine ends.
    static void setDensity(float dpAcrossWidth);
    static float density();
    static float pixelsPerDp();
    static glm::vec2 screenSizeDp();
    /// Anchored adaptive height for a width: width × 50/320, at least 50 dp, at most the smaller of
    /// 90 dp and 15% of the screen's height.
    static float adaptiveBannerHeightDp(float widthDp);
    /// The view's size with its zeros filled in (full width, adaptive height).
    static glm::vec2 bannerSizeDp(const BannerRequest& request);
    static constexpr float kHalfBannerWidthDp = 320;
    static constexpr glm::vec2 kMrecSizeDp{300, 250};

    /// A person at the window answers covers and dialogs (a window and no --autoplay).
    static void setAttended(bool attended);
    static bool attended();
};

}  // namespace pl
