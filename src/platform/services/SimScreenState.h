#pragma once
// What the simulated screen holds, shared by its bookkeeping (SimScreen.cpp) and its drawing
// (SimScreenView.cpp). Main thread only.
#include <optional>
#include <string>
#include <vector>

#include "platform/services/SimScreen.h"

namespace pl::simscreen {

struct OpenCover {
    SimScreen::CoverId id = 0;
    CoverRequest request;
    double openedAt = 0;  ///< real seconds since start
    bool rewarded = false;
    bool closeClicked = false;  ///< acted on at the start of the next frame
    int stars = 0;              ///< the review card's stars lit by a tap
};

struct OpenDialog {
    SimScreen::DialogId id = 0;
    DialogRequest request;
    double openedAt = 0;
    std::optional<DialogAnswer> clicked;  ///< acted on at the start of the next frame
};

struct BannerView {
    std::string key;
    BannerRequest request;
    bool shown = false;
};

struct State {
    std::vector<OpenCover> covers;  ///< oldest first; the last is on top
    std::vector<OpenDialog> dialogs;
    std::vector<BannerView> banners;
    bool attended = false;
};

State& state();
/// A view's creative in top-left screen pixels (x, y, width, height).
glm::vec4 placeBanner(const BannerRequest& request);
/// Puts drawScreen in the immediate-mode layer (again after a reset).
void ensureSystemLayer();
/// Draws banners, dialogs and covers; the immediate-mode layer's system layer.
void drawScreen();

}  // namespace pl::simscreen
