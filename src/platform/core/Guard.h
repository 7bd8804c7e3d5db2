#pragma once
// Guards for scene invariants: a reference the scene should have set, an index or a layer it should have
// kept in range. A debug build stops at the failure with its message, so it is fixed where it happens;
// a release build logs one line and the caller returns, so the game goes on.
//
//   PL_FAIL_NULL(levelManager, hitAble);         in a component member: returns when one reads null
//   PL_FAIL_NULL_V(nullptr, levelManager);       the same, returning a value
//   PL_FAIL_NULL_ON(hit, rb);                    the same, outside a member, naming component `hit`
//   PL_FAIL_NULL_ON_V(hit, false, rb);           and returning a value
//   PL_CO_FAIL_NULL(target);                     the same, in a routine (co_return)
//   PL_FAIL_COND(parts.size() < 2);              in a component member: returns when it holds
//   PL_FAIL_COND_MSG(layer > 31, text);          anywhere: returns when it holds, logging `text`
//
// PL_FAIL_NULL reads every argument, so guard a path (`a->b`) in a second guard after its parent `a`.
// A list of references (vector, array) fails on its first null element.
#include <string>
#include <string_view>
#include <utility>

namespace pl {

class Component;

namespace Guard {
/// True by default in debug builds. Tests turn it off to see what a release build does.
void setStopOnFailure(bool stop);
bool stopOnFailure();
/// A guard failed: stops with `message`, or logs it as one line.
void fail(std::string_view message);
/// `names` is the guard's argument text; `missing` the argument and element that read null.
void failNull(const Component& owner, std::string_view names, std::pair<int, int> missing);
void failCond(const Component& owner, std::string_view condition);
/// For a broken invariant nothing can return from: it stops with `message` in every build.
[[noreturn]] void fatal(std::string_view message);

template <class T>
concept RefList = requires(const T& list) {
    list.begin();
    list.end();
};

/// The argument (and, for a list, the element; else -1) that first reads null, or {-1, -1}.
template <class... Refs>
std::pair<int, int> firstNull(const Refs&... refs) {
    std::pair<int, int> missing{-1, -1};
    int argument = 0;
    auto check = [&](const auto& ref) {
        if (missing.first < 0) {
            if constexpr (RefList<std::decay_t<decltype(ref)>>) {
                int element = 0;
                for (const auto& item : ref) {
                    if (!item) {
                        missing = {argument, element};
                        break;
                    }
                    ++element;
                }
            } else if (!ref) {
                missing = {argument, -1};
            }
        }
        ++argument;
    };
    (check(refs), ...);
    return missing;
}
}  // namespace Guard

}  // namespace pl

// Leaves with `leave` (a return or co_return statement) when one of the references reads null.
#define PL_GUARD_NULL_(owner, leave, ...)                                                       \
    do {                                                                                        \
        if (const auto plMissing = ::pl::Guard::firstNull(__VA_ARGS__); plMissing.first >= 0) { \
            ::pl::Guard::failNull(owner, #__VA_ARGS__, plMissing);                              \
            leave;                                                                              \
        }                                                                                       \
    } while (false)
#define PL_FAIL_NULL(...) PL_GUARD_NULL_(*this, return, __VA_ARGS__)
#define PL_FAIL_NULL_V(retval, ...) PL_GUARD_NULL_(*this, return retval, __VA_ARGS__)
#define PL_FAIL_NULL_ON(owner, ...) PL_GUARD_NULL_(owner, return, __VA_ARGS__)
#define PL_FAIL_NULL_ON_V(owner, retval, ...) PL_GUARD_NULL_(owner, return retval, __VA_ARGS__)
#define PL_CO_FAIL_NULL(...) PL_GUARD_NULL_(*this, co_return, __VA_ARGS__)

#define PL_FAIL_COND(condition)                       \
    do {                                              \
        if (condition) {                              \
            ::pl::Guard::failCond(*this, #condition); \
            return;                                   \
        }                                             \
    } while (false)

#define PL_FAIL_COND_MSG(condition, message, ...) \
    do {                                          \
        if (condition) {                          \
            ::pl::Guard::fail(message);           \
            return __VA_ARGS__;                   \
        }                                         \
    } while (false)
