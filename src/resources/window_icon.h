#pragma once
#include "platform/surface.h"

// The game's icon at a side of `size` pixels: a red and white target on a night sky under the
// sight, as the game draws its sight. The desktop entry's icon files and the windows' icons are
// both drawn with it.
TDirectDrawSurface DrawWindowIcon(int size);
