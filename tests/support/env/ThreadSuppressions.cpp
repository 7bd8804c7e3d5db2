// The software GL driver runs its own rasteriser threads and is built without the race checker; what it
// does among them is not ours to judge. Races in our own code are still reported.
extern "C" const char* __tsan_default_suppressions();
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:swrast_dri.so\n"
           "race:swrast_dri.so\n";
}
