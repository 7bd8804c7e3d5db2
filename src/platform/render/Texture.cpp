/*
 * Keeps an image's pixels on the CPU and creates its GL texture when it is first bound. Pixels
 * come either ready-made or from a paint function that pixels() runs on first need. The GL name is
 * stored with the context generation it was made in; when that generation is no longer alive,
 * bind() uploads again from the kept pixels. The lazy state is mutable, so const calls change it
 * without locking.
 */
#include "platform/render/Texture.h"

#include <epoxy/gl.h>

#include "platform/core/Log.h"
#include "platform/render/GpuContext.h"

namespace pl {

std::shared_ptr<Texture> Texture::fromRGBA(std::string name, int width, int height, std::vector<uint8_t> pixels) {
    // 4LL makes the product 64-bit, as 30000 x 30000 x 4 would overflow an int; -1 marks a size
    // that is not positive.
    const long long expected = width > 0 && height > 0 ? 4LL * width * height : -1;
    if (expected < 0 || static_cast<long long>(pixels.size()) != expected) {
        Log::line("Texture '" + name + "': expected " + std::to_string(width) + "x" + std::to_string(height) + "x4 = " +
                  std::to_string(expected < 0 ? 0 : expected) + " bytes of RGBA, got " + std::to_string(pixels.size()));
        return nullptr;
    }
    return std::shared_ptr<Texture>(new Texture(std::move(name), width, height, std::move(pixels), {}));
}

std::shared_ptr<Texture> Texture::painted(std::string name, int width, int height,
                                          std::function<std::vector<uint8_t>()> paint) {
    if (width <= 0 || height <= 0) {
        Log::line("Texture '" + name + "': expected a positive size, got " + std::to_string(width) + "x" +
                  std::to_string(height));
        return nullptr;
    }
    return std::shared_ptr<Texture>(new Texture(std::move(name), width, height, {}, std::move(paint)));
}

Texture::Texture(std::string name, int width, int height, std::vector<uint8_t> pixels,
                 std::function<std::vector<uint8_t>()> paint)
    : name_(std::move(name)), width_(width), height_(height), pixels_(std::move(pixels)), paint_(std::move(paint)) {}

const std::vector<uint8_t>& Texture::pixels() const {
    if (paint_) {
        pixels_ = paint_();
        // Dropping the function makes painting happen once and frees whatever it captured.
        paint_ = nullptr;
        if (const size_t expected = 4 * static_cast<size_t>(width_) * static_cast<size_t>(height_);
            pixels_.size() != expected) {
            Log::line("Texture '" + name_ + "': painted " + std::to_string(pixels_.size()) + " bytes, expected " +
                      std::to_string(expected));
            // The upload reads width x height x 4 bytes, so a short buffer would be read past its
            // end; zeros keep the size right.
            pixels_.assign(expected, 0);
        }
    }
    return pixels_;
}

Texture::~Texture() {
    // After the context is gone its names mean nothing, and the same number could belong to a
    // texture in a newer context.
    if (gpu::alive(generation_)) glDeleteTextures(1, &id_);
}

void Texture::bind() const {
    if (gpu::alive(generation_)) {
        glBindTexture(GL_TEXTURE_2D, id_);
        return;
    }
    generation_ = gpu::generation();
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels().data());
    if (mipmapped_) glGenerateMipmap(GL_TEXTURE_2D);
    // Without mipmaps the minifying filter must not ask for them, or the texture would be
    // incomplete and would not sample properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped_ ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

uint32_t Texture::glName() const {
    // When it has to upload, this also leaves the texture bound to the active unit.
    if (!gpu::alive(generation_)) bind();
    return id_;
}

}  // namespace pl
