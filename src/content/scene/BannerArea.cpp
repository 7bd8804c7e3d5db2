#include "content/scene/BannerArea.h"

#include "platform/desktop/SimScreen.h"

namespace content {

float bottomBannerHeightPx() {
    return pl::SimScreen::adaptiveBannerHeightDp(pl::SimScreen::screenSizeDp().x) * pl::SimScreen::pixelsPerDp();
}

}  // namespace content
