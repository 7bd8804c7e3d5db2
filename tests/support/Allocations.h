#pragma once
// Counts the program's operator new calls, for tests that pin down code that must not allocate. Linking a
// use of it replaces the global operator new of that test program.

namespace pltest {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kCountsAllocations = false;  ///< the sanitizers own operator new
#else
inline constexpr bool kCountsAllocations = true;
#endif

/// operator new calls so far in this process (0 when they are not counted).
long allocations();

}  // namespace pltest
