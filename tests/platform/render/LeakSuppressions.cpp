// The software GL driver keeps allocations it never frees (compiled shaders, JIT code); the leak checker
// of the sanitizer builds should not blame them on the tests. Leaks in our own code are still reported.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\n"
           "leak:libgallium\n"
           "leak:libLLVM\n";
}
