/*
 * Holds at most one pending capture request and serves it at the end of a frame. endOfFrame()
 * waits until the requested frame is due, takes the request, reads the framebuffer back and passes
 * the pixels to writePng(), whose result becomes lastResult(). The state is global and has no lock
 * here, and a registered reset clears both the request and the last result.
 */
#include "platform/render/Screenshot.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "platform/core/Reset.h"
#include "platform/core/Time.h"

namespace pl {
namespace {
struct Request {
    std::filesystem::path path;
    int frame;
};
std::optional<Request> gRequest;
RenderResult gLast;
const bool kScreenshotReset = Reset::add([] {
    gRequest.reset();
    gLast = {};
});
}  // namespace

// A second request made before the first is served replaces it.
void Screenshot::request(std::filesystem::path path, int frame) { gRequest = Request{std::move(path), frame}; }
bool Screenshot::pending() { return gRequest.has_value(); }
const RenderResult& Screenshot::lastResult() { return gLast; }

RenderResult Screenshot::writePng(const std::filesystem::path& path, int width, int height,
                                  const std::vector<uint8_t>& bottomUpRgba) {
    // Clamped so that a negative width cannot turn into a huge size_t before the check below
    // rejects it.
    const size_t row = static_cast<size_t>(std::max(width, 0)) * 4;
    if (width <= 0 || height <= 0 || bottomUpRgba.size() != row * static_cast<size_t>(height))
        return RenderResult::failure("cannot write screenshot '" + path.string() + "': no image of " +
                                     std::to_string(width) + "x" + std::to_string(height) + " pixels");
    std::vector<uint8_t> topDown(bottomUpRgba.size());
    // GL's first row is the bottom one and PNG's is the top: with height 3, output row 0 comes
    // from input row 2.
    for (int y = 0; y < height; ++y)
        std::memcpy(&topDown[static_cast<size_t>(y) * row], &bottomUpRgba[static_cast<size_t>(height - 1 - y) * row],
                    row);
    // Cleared so that a stale errno is not reported as the reason for this failure.
    errno = 0;
    if (!stbi_write_png(path.c_str(), width, height, 4, topDown.data(), static_cast<int>(row))) {
        const std::string why = errno ? std::strerror(errno) : "write failed";
        return RenderResult::failure("cannot write screenshot '" + path.string() + "': " + why);
    }
    return {};
}

void Screenshot::endOfFrame(bool gpu, int width, int height) {
    // Frame 0 is due at once; frame 5 waits while frameCount() is below 5 and is still served if
    // that count is first seen at 6.
    if (!gRequest || (gRequest->frame > 0 && Time::frameCount() < gRequest->frame)) return;
    // Taken out before any work, so a failed capture is reported once and not retried on each
    // later frame.
    const Request req = std::move(*gRequest);
    gRequest.reset();
    if (!gpu) {
        gLast = RenderResult::failure("cannot write screenshot '" + req.path.string() +
                                      "': nothing is drawn without a window (headless)");
        return;
    }
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (size_t i = 3; i < pixels.size(); i += 4)
        pixels[i] = 255;  // the frame is opaque whatever blending left in alpha
    gLast = writePng(req.path, width, height, pixels);
}

}  // namespace pl
