#pragma once
// An RGBA8 image kept on the CPU and uploaded to the GPU on first use. Row 0 is the bottom row
// (texture coordinate v = 0), as in Unity. Shared by materials through shared pointers.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pl {

class Texture {
public:
    /// Null, with one log line naming the texture, when pixels are not width × height × 4 bytes.
    static std::shared_ptr<Texture> fromRGBA(std::string name, int width, int height, std::vector<uint8_t> pixels);
    /// Painted when its pixels are first needed, so pictures never shown cost nothing at start-up. paint
    /// returns width × height × 4 bytes (else the texture reads as transparent); main thread only.
    static std::shared_ptr<Texture> painted(std::string name, int width, int height,
                                            std::function<std::vector<uint8_t>()> paint);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const;

    /// Binds to the active texture unit, uploading first when needed. GL thread only, with a context.
    void bind() const;
    /// Samples from mipmaps when drawn small (a font atlas), set before the first upload.
    void setMipmapped(bool on) { mipmapped_ = on; }
    /// The GL name, uploading first when needed (for drawing through another layer, e.g. the GUI's).
    uint32_t glName() const;

private:
    Texture(std::string name, int width, int height, std::vector<uint8_t> pixels,
            std::function<std::vector<uint8_t>()> paint);
    std::string name_;
    int width_;
    int height_;
    mutable std::vector<uint8_t> pixels_;
    mutable std::function<std::vector<uint8_t>()> paint_;  // empty once painted
    mutable uint32_t id_ = 0;
    mutable uint32_t generation_ = 0;
    bool mipmapped_ = false;
};

}  // namespace pl
