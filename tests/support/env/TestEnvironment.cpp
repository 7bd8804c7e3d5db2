// Every test program runs on the null audio device and the offscreen video driver, however ctest
// or a shell starts it (a variable already set wins).
#include <cstdlib>

namespace {
const bool kEnvironment = [] {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    return true;
}();
}  // namespace
