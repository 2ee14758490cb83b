#include "engine/core/memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace plume {

void ReturnFreeMemory() {
#if defined(__GLIBC__)
    // Also gives back the free pages in the middle of the heap, not only those at its top.
    ::malloc_trim(0);
#endif
}

}  // namespace plume
