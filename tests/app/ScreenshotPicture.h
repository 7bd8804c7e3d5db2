#pragma once
// A screenshot read back for pixel checks.
#include <stb_image.h>

#include <filesystem>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace pltest {

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    // y from the top, as the UI layout is written.
    glm::vec3 at(int x, int y) const {
        const unsigned char* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        return glm::vec3(p[0], p[1], p[2]) / 255.f;
    }
};

/// Null when the file is missing or not a picture.
inline std::optional<Picture> loadPicture(const std::filesystem::path& file) {
    Picture pic;
    int channels = 0;
    unsigned char* data = stbi_load(file.c_str(), &pic.width, &pic.height, &channels, 4);
    if (!data) return std::nullopt;
    pic.rgba.assign(data, data + static_cast<size_t>(pic.width) * pic.height * 4);
    stbi_image_free(data);
    return pic;
}

// The creatives' colours: AppLovin's blue, AdMob's green.
inline bool isAppLovin(glm::vec3 c) { return c.b > 0.6f && c.r < 0.15f; }
inline bool isAdMob(glm::vec3 c) { return c.g > 0.45f && c.r < 0.2f && c.b < 0.4f; }

}  // namespace pltest
