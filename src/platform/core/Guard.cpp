/*
 * Turns a failed guard into one message and decides whether the run ends there. The null and
 * condition paths build text naming the component's class and object, then meet in fail, which
 * aborts while the stop flag is set and otherwise logs and returns, letting the macro leave its
 * caller.
 */
#include "platform/core/Guard.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/ClassName.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reset.h"

namespace pl {
namespace {
#ifdef NDEBUG
constexpr bool kStopByDefault = false;
#else
constexpr bool kStopByDefault = true;
#endif
bool gStop = kStopByDefault;
const bool kGuardReset = Reset::add([] { gStop = kStopByDefault; });

// `Bone on "Spine"`: the class and the scene object it sits on.
std::string describe(const Component& owner) {
    return className(typeid(owner)) + " on \"" + owner.gameObject().name() + "\"";
}

// The n-th comma-separated name of a guard's argument text, trimmed.
std::string_view nthName(std::string_view names, int n) {
    // Each pass drops one name and its comma: for "a, b" and n = 1, " b" remains and is trimmed to
    // "b".
    for (size_t comma = names.find(','); n > 0 && comma != std::string_view::npos; --n, comma = names.find(','))
        names.remove_prefix(comma + 1);
    names = names.substr(0, names.find(','));
    while (!names.empty() && names.front() == ' ') names.remove_prefix(1);
    while (!names.empty() && names.back() == ' ') names.remove_suffix(1);
    return names;
}
}  // namespace

void Guard::setStopOnFailure(bool stop) { gStop = stop; }
bool Guard::stopOnFailure() { return gStop; }

void Guard::fatal(std::string_view message) {
    // The view need not end in a zero byte, so its length is passed. Writing straight to stderr
    // shows the message even with the log switched off.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    std::abort();
}

void Guard::fail(std::string_view message) {
    if (gStop) fatal(message);
    Log::line(message);
}

void Guard::failNull(const Component& owner, std::string_view names, std::pair<int, int> missing) {
    std::string field(nthName(names, missing.first));
    // An element of -1 means the argument itself was null, so no index is added.
    if (missing.second >= 0) field += "[" + std::to_string(missing.second) + "]";
    fail(describe(owner) + ": " + field + " is null");
}

void Guard::failCond(const Component& owner, std::string_view condition) {
    fail(describe(owner) + ": " + std::string(condition) + " is true");
}

}  // namespace pl
