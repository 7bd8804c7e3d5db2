#pragma once
// Base of everything a Ref can point at. Each live Object holds a slot in a table with a generation,
// so a Ref to a destroyed object reads as null instead of dangling.
#include <cstdint>
#include <type_traits>

namespace pl {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t slot() const { return slot_; }
    uint32_t generation() const { return generation_; }

    /// The live object in a slot, or null when the generation no longer matches.
    static Object* lookup(uint32_t slot, uint32_t generation);
    /// Objects destroyed so far. While it stays the same, pointers resolved from Refs stay good.
    static uint64_t destroyedCount();

private:
    uint32_t slot_;
    uint32_t generation_;
};

/// A non-owning reference that reads null once its target is destroyed. Main thread only.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            slot_ = static_cast<const Object*>(target)->slot();
            generation_ = static_cast<const Object*>(target)->generation();
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return slot_ ? static_cast<T*>(Object::lookup(slot_, generation_)) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    void reset() {
        slot_ = 0;
        generation_ = 0;
    }

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace pl
