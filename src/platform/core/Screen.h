#pragma once
// The size of the drawing surface in pixels, set by the window (or by headless runs and tests), and the
// display's density as the phone reports it.

namespace pl {

class Screen {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;
    static int width() { return width_; }
    static int height() { return height_; }
    static void setSize(int w, int h) {
        width_ = w;
        height_ = h;
    }
    /// Density-independent pixels (dp) across the surface's width; sizes in dp are pixelsPerDp() pixels.
    /// A fact of the display, kept when an engine ends; 0 or less is refused.
    static float widthDp() { return widthDp_; }
    static void setWidthDp(float dp) {
        if (dp > 0) widthDp_ = dp;
    }
    static float pixelsPerDp() { return static_cast<float>(width_) / widthDp_; }

private:
    static inline int width_ = kDefaultWidth;
    static inline int height_ = kDefaultHeight;
    static inline float widthDp_ = 360;
};

}  // namespace pl
