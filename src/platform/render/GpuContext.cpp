/*
 * Numbers GL contexts from a counter that closing one leaves alone, so objects of a closed context
 * don't match the next.
 */
#include "platform/render/GpuContext.h"

namespace pl::gpu {
namespace {
uint32_t gCurrent = 0;
uint32_t gLast = 0;
}  // namespace

uint32_t generation() { return gCurrent; }
void contextCreated() { gCurrent = ++gLast; }
void contextDestroyed() { gCurrent = 0; }

}  // namespace pl::gpu
