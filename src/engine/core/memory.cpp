/*
 * Asks glibc to trim its heap; with other C libraries it does nothing.
 */
#include "engine/core/memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace throng::memory {

void GiveBackFree() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace throng::memory
