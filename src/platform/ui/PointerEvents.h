#pragma once
// Pointer events the event system sends to components under the pointer. A component takes an event
// by implementing the handler interface; the event goes to the nearest object, from the topmost element
// hit up through its parents, that has an enabled handler for it.
#include <glm/glm.hpp>

namespace pl {

class GameObject;

struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0};       ///< pixels, bottom-left origin
    glm::vec2 pressPosition{0};  ///< where the press began
    /// Topmost element under the pointer this frame (null over nothing); valid during the call only.
    GameObject* pointerCurrentRaycast = nullptr;
    /// The object that took the press; valid during the call only.
    GameObject* pointerPress = nullptr;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

/// Sent to the object that took the press, wherever the pointer is released.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

/// Sent when press and release land on the same click handler.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace pl
