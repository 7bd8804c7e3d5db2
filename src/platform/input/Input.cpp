/*
 * Turns a queue of pointer events into one frame's touches and mouse button state. Events wait in
 * the queue until beginFrame(), which ages last frame's touches, clears the one-frame button flags
 * and applies events in order until one has to wait. The getters read the same shared state, and
 * those for presses and touches report nothing while it is hidden from the game.
 */
#include "platform/input/Input.h"

#include <array>
#include <vector>

#include "platform/core/Reset.h"

namespace pl {
namespace {

struct State {
    std::array<Touch, Input::kMaxTouches> touches{};
    int count = 0;
    int primaryId = -1;  // the finger that drives the mouse button, -1 when none is down
    glm::vec2 mouse{0};
    bool buttonDown = false;
    bool buttonHeld = false;
    bool buttonUp = false;
    bool multiTouch = true;
    bool simulatedDown = false;  // the pointer state simulatePointer has queued so far
    bool gameBlocked = false;
    // A count rather than a flag, so nested SystemReads work: presses stay readable until the last
    // one ends.
    int systemReads = 0;
    std::vector<PointerEvent> queued;
};

State& state() {
    static State s;
    return s;
}

const bool kInputReset = Reset::add([] { state() = State{}; });

Touch* find(State& s, int fingerId) {
    for (int i = 0; i < s.count; ++i)
        if (s.touches[i].fingerId == fingerId) return &s.touches[i];
    return nullptr;
}

// Presses hidden from the game while a phone screen is over it.
bool hidden(const State& s) { return s.gameBlocked && s.systemReads == 0; }

bool ended(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }

// Drops the touches that ended last frame, keeping the others in the order they began.
void dropEnded(State& s) {
    // Compacts in place: out never passes i, so no unread touch is overwritten. Survivors start
    // the frame Stationary with no movement, and apply() then adds only this frame's.
    int out = 0;
    for (int i = 0; i < s.count; ++i) {
        if (ended(s.touches[i])) continue;
        s.touches[out] = s.touches[i];
        s.touches[out].phase = TouchPhase::Stationary;
        s.touches[out].deltaPosition = glm::vec2(0);
        ++out;
    }
    s.count = out;
}

// False when the event must wait for the next frame, so a press and release never share a frame.
bool apply(State& s, const PointerEvent& e) {
    Touch* t = find(s, e.fingerId);
    switch (e.kind) {
        case PointerEvent::Kind::Down:
            // The finger lifted this frame and its slot still reports that. The new press waits
            // until dropEnded() has freed the slot.
            if (t && ended(*t)) return false;
            if (t) break;  // already down: a repeated down is a move
            // Returning true consumes the press without tracking it. The finger's later release
            // finds no touch and is consumed as well.
            if (s.count == Input::kMaxTouches || (!s.multiTouch && s.count > 0)) return true;
            t = &s.touches[s.count++];
            *t = Touch{e.fingerId, e.position, glm::vec2(0), TouchPhase::Began};
            // Only a press made while no finger is primary takes over the mouse button; further
            // fingers add touches alone.
            if (s.primaryId < 0) {
                s.primaryId = e.fingerId;
                s.buttonDown = true;
                s.buttonHeld = true;
                s.mouse = e.position;
            }
            return true;
        case PointerEvent::Kind::Move: break;
        case PointerEvent::Kind::Up:
        case PointerEvent::Kind::Cancel:
            if (!t) return true;
            // A tap queued whole is spread out: frame 1 applies the down and reports Began, frame
            // 2 applies the up and reports Ended, frame 3 drops the touch. Without the wait, the
            // game would never see Began.
            if (t->phase == TouchPhase::Began || ended(*t)) return false;
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            t->phase = e.kind == PointerEvent::Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            if (e.fingerId == s.primaryId) {
                s.primaryId = -1;
                s.buttonHeld = false;
                s.buttonUp = true;
                s.mouse = e.position;
            }
            return true;
    }
    // A move: of a touching finger, or a hovering mouse when nothing is down.
    if (t && !ended(*t)) {
        // Several moves in one frame add up: from x 10 to 14 and then 20 gives a delta of 10.
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        // A touch that began this frame stays Began even if it also moved, and a move to the same
        // position stays Stationary.
        if (t->phase == TouchPhase::Stationary && t->deltaPosition != glm::vec2(0)) t->phase = TouchPhase::Moved;
    }
    if (e.fingerId == s.primaryId || s.primaryId < 0) s.mouse = e.position;
    return true;
}

}  // namespace

glm::vec2 Input::mousePosition() { return state().mouse; }
bool Input::getMouseButtonDown(int button) { return button == 0 && state().buttonDown && !hidden(state()); }
bool Input::getMouseButton(int button) { return button == 0 && state().buttonHeld && !hidden(state()); }
bool Input::getMouseButtonUp(int button) { return button == 0 && state().buttonUp && !hidden(state()); }
int Input::touchCount() { return hidden(state()) ? 0 : state().count; }

Touch Input::getTouch(int index) {
    // The bound comes from touchCount(), so hidden touches can't be read by index either.
    const State& s = state();
    return index >= 0 && index < touchCount() ? s.touches[index] : Touch{};
}

void Input::setGameBlocked(bool blocked) { state().gameBlocked = blocked; }
bool Input::gameBlocked() { return state().gameBlocked; }
Input::SystemRead::SystemRead() { ++state().systemReads; }
Input::SystemRead::~SystemRead() { --state().systemReads; }

bool Input::multiTouchEnabled() { return state().multiTouch; }
void Input::setMultiTouchEnabled(bool on) { state().multiTouch = on; }

void Input::simulatePointer(bool down, glm::vec2 position) {
    State& s = state();
    using Kind = PointerEvent::Kind;
    Kind kind = Kind::Move;
    // Compared with what was last queued, not with the applied state, so several calls before a
    // frame still form a correct sequence. An unchanged state becomes a move.
    if (down != s.simulatedDown) kind = down ? Kind::Down : Kind::Up;
    s.simulatedDown = down;
    queue({kind, 0, position});
}

void Input::queue(const PointerEvent& event) { state().queued.push_back(event); }

void Input::beginFrame() {
    State& s = state();
    // This must come before the events are applied, or touches ending now would be dropped before
    // anyone read them.
    dropEnded(s);
    s.buttonDown = false;
    s.buttonUp = false;
    size_t used = 0;
    while (used < s.queued.size() && apply(s, s.queued[used])) ++used;
    // Events from the first refused one onwards stay queued in order, even those of other fingers.
    s.queued.erase(s.queued.begin(), s.queued.begin() + static_cast<std::ptrdiff_t>(used));
}

}  // namespace pl
