/*
 * Gives each Object a slot in a shared table and pairs it with that slot's generation, which is
 * how lookup tells a live object from a destroyed one. Freed slots are reused, last freed first.
 */
#include "platform/core/Object.h"

#include <vector>

namespace pl {
namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
// Slot 0 stays empty so a zero Ref is null.
std::vector<Slot>& slots() {
    static std::vector<Slot> s(1);
    return s;
}
std::vector<uint32_t>& freeSlots() {
    static std::vector<uint32_t> f;
    return f;
}
uint64_t gDestroyed = 0;
}  // namespace

Object::Object() {
    auto& table = slots();
    auto& free = freeSlots();
    if (free.empty()) {
        slot_ = static_cast<uint32_t>(table.size());
        table.push_back({});
    } else {
        slot_ = free.back();
        free.pop_back();
    }
    table[slot_].object = this;
    generation_ = table[slot_].generation;
}

Object::~Object() {
    Slot& s = slots()[slot_];
    s.object = nullptr;
    // An object in slot 3 with generation 1 leaves generation 2 behind, so lookup(3, 1) stays null
    // even after a new object takes slot 3.
    ++s.generation;
    freeSlots().push_back(slot_);
    ++gDestroyed;
}

Object* Object::lookup(uint32_t slot, uint32_t generation) {
    const auto& table = slots();
    if (slot >= table.size()) return nullptr;
    const Slot& s = table[slot];
    return s.generation == generation ? s.object : nullptr;
}

uint64_t Object::destroyedCount() { return gDestroyed; }

}  // namespace pl
