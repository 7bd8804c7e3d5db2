/*
 * Converts the adaptive banner's height from dp to pixels, asking afresh on every call.
 */
#include "content/scene/BannerArea.h"

#include "platform/core/Screen.h"
#include "platform/services/AdMob.h"

namespace content {

float bottomBannerHeightPx() {
    return pl::AdMob::anchoredAdaptiveBannerSize(pl::AdMob::fullWidth()).height * pl::Screen::pixelsPerDp();
}

}  // namespace content
