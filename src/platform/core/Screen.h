#pragma once
// The size of the drawing surface in pixels. Set by the window (or by headless runs and tests).

namespace pl {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static void setSize(int w, int h) {
        width_ = w;
        height_ = h;
    }

private:
    static inline int width_ = 540;
    static inline int height_ = 960;
};

}  // namespace pl
