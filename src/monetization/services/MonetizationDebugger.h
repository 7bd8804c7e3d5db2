#pragma once
// The hidden log switch of the launch scene: an invisible "Use Logs" button in the bottom-right corner
// (a fifth of the screen wide, a quarter high, placed once at construction); the fifth press turns
// verbose logging on for good. The object removes itself 10 s after its scene starts.
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/render/Gui.h"

class MonetizationDebugger : public pl::Component {
public:
    MonetizationDebugger();

    int logsCount = 0;                  ///< presses so far
    float width = 0.2f;                 ///< button width, fraction of the screen width
    float height = 0.25f;               ///< button height, fraction of the screen height
    pl::Gui::Rect bottomRight;          ///< screen pixels, top-left origin
    glm::vec4 transparent{1, 1, 1, 0};  ///< the tint: drawn invisible, still takes presses

    void Start() override;
    void OnGUI() override;

    static constexpr float kLifetimeSeconds = 10;
    static constexpr int kPressesToEnable = 5;
};
