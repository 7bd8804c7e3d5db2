#pragma once
// Which GL context GPU objects belong to. Each opened context gets a new generation; a buffer made under
// an older one is neither used nor freed (its context is gone), so CPU-side assets outlive any window.
#include <cstdint>

namespace pl::gpu {

/// The generation of the current context, 0 when there is none.
uint32_t generation();
void contextCreated();
void contextDestroyed();
/// True when an object made under `madeIn` can be used (and must be freed) now.
inline bool alive(uint32_t madeIn) { return madeIn != 0 && madeIn == generation(); }

}  // namespace pl::gpu
