#pragma once
// PNG captures of drawn frames. The app asks for one (--screenshot FILE --frames N); the render module
// reads the finished frame back at the end of that frame and writes it to exactly the given path.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/render/RenderResult.h"

namespace pl {

class Screenshot {
public:
    /// Captures frame number `frame` (Time::frameCount, the first frame is 1), or the next frame when 0.
    static void request(std::filesystem::path path, int frame = 0);
    static bool pending();
    /// Outcome of the last capture: a failure names the path, or says that nothing is drawn headless.
    static const RenderResult& lastResult();

    /// Writes width × height RGBA8 pixels whose first row is the bottom of the image, as GL reads them.
    static RenderResult writePng(const std::filesystem::path& path, int width, int height,
                                 const std::vector<uint8_t>& bottomUpRgba);

    /// The render module's end-of-frame step: reads back and writes when a capture is due.
    static void endOfFrame(bool gpu, int width, int height);
};

}  // namespace pl
