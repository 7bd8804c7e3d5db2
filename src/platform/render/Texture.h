#pragma once
// An RGBA8 image kept on the CPU and uploaded to the GPU on first use. Row 0 is the bottom row
// (texture coordinate v = 0), as in Unity. Shared by materials through shared pointers.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pl {

class Texture {
public:
    /// Null, with one log line naming the texture, when pixels are not width × height × 4 bytes.
    static std::shared_ptr<Texture> fromRGBA(std::string name, int width, int height, std::vector<uint8_t> pixels);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }

    /// Binds to the active texture unit, uploading first when needed. GL thread only, with a context.
    void bind() const;

private:
    Texture(std::string name, int width, int height, std::vector<uint8_t> pixels);
    std::string name_;
    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
    mutable uint32_t id_ = 0;
    mutable uint32_t generation_ = 0;
};

}  // namespace pl
