#pragma once
// Per-frame pointer and touch state, read statically like Unity's Input. Positions are in pixels with
// the origin at the bottom-left of the screen and y up. The mouse acts as finger 0; real touches keep
// their own ids. Device layers and tests queue events; the input module folds them in once per frame.
#include <glm/glm.hpp>

namespace pl {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0};       ///< pixels, bottom-left origin
    glm::vec2 deltaPosition{0};  ///< pixels moved since last frame
    TouchPhase phase = TouchPhase::Began;
};

/// One raw pointer event, as a device layer or a test reports it.
struct PointerEvent {
    enum class Kind { Down, Move, Up, Cancel };
    Kind kind = Kind::Move;
    int fingerId = 0;
    glm::vec2 position{0};  ///< pixels, bottom-left origin
};

class Input {
public:
    /// The primary pointer's last position (the mouse, or the first finger).
    static glm::vec2 mousePosition();
    /// Button 0 is the primary pointer; other buttons never report presses.
    static bool getMouseButtonDown(int button);
    static bool getMouseButton(int button);
    static bool getMouseButtonUp(int button);

    /// Fingers touching this frame, including those that ended this frame.
    static int touchCount();
    /// A touch of this frame, 0 <= index < touchCount(); a default Touch otherwise.
    static Touch getTouch(int index);

    /// Off: only the first finger down is tracked until it lifts.
    static bool multiTouchEnabled();
    static void setMultiTouchEnabled(bool on);

    /// For tests and bots: the primary pointer is (or is not) pressed at position from the next frame.
    static void simulatePointer(bool down, glm::vec2 position);
    /// Queues one event for the next frame.
    static void queue(const PointerEvent& event);

    /// Folds the queued events into this frame's state. Called once per frame by the input module.
    static void beginFrame();

    /// While a phone screen (an ad, a form) is over the app, the game reads no presses and no touches
    /// (the position still follows the pointer); that screen reads them inside a SystemRead.
    static void setGameBlocked(bool blocked);
    static bool gameBlocked();
    class SystemRead {
    public:
        SystemRead();
        ~SystemRead();
        SystemRead(const SystemRead&) = delete;
        SystemRead& operator=(const SystemRead&) = delete;
    };

    static constexpr int kMaxTouches = 10;
};

}  // namespace pl
