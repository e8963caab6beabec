/*
 * Both functions act only under glibc; with any other C library their bodies are empty.
 */
#include "common/core/Memoria.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

void RestituisciMemoria() {
#if defined(__GLIBC__)
  // A pad of 0 keeps no spare bytes at the top of the heap.
  malloc_trim(0);
#endif
}

void PreparaMemoria() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  mallopt(M_TRIM_THRESHOLD, 1 << 20);
#endif
}
