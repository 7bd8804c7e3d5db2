// The software GL driver keeps allocations it never frees (compiled shaders, JIT code); the leak checker
// of the sanitizer builds should not blame them on the tests. Leaks in our own code are still reported.
// Closing a window unloads the driver, after which its frames have no names to match, so the driver is
// pinned in memory for the life of each test program.
#include <dlfcn.h>

#include <initializer_list>

extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\n"
           "leak:libgallium\n"
           "leak:libLLVM\n";
}

namespace {
const bool kDriverPinned = [] {
    for (const char* lib : {"swrast_dri.so", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
        if (::dlopen(lib, RTLD_LAZY | RTLD_NODELETE)) return true;
    return false;
}();
}  // namespace
