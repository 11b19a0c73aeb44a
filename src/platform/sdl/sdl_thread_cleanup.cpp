#include <SDL.h>

#include "platform/thread_cleanup.h"

// SDL keeps error texts and other data per thread; threads it did not create must free them.
void ReleaseThreadResources() { SDL_TLSCleanup(); }
