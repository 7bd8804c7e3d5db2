#pragma once
// The desktop MAX stand-in's banners as they are now, for tests. Safe from any thread.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec4.hpp>

namespace pl {

/// What a banner is now. It is on screen once shown and loaded.
struct MaxBannerState {
    int position = 7;
    float width = 0;  ///< dp; 0: the full screen width
    bool shown = false;
    bool loaded = false;
    bool autoRefresh = false;
    glm::vec4 backgroundColor{0.f};
    std::vector<std::pair<std::string, std::string>> extraParameters;
};

class MaxBanners {
public:
    /// Null when no banner of that unit was created (or it was destroyed).
    static std::optional<MaxBannerState> state(const std::string& unit);
};

}  // namespace pl
