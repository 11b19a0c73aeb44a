#pragma once
#include <string>

// The choices the window makes before it draws anything, kept apart from SDL so that they can
// be checked with made-up environments.

// What the environment says about the display (null or empty: not set).
struct TDisplayEnvironment {
    const char* VideoDriver = nullptr;  // SDL_VIDEODRIVER, as the user set it
    const char* X11Display = nullptr;   // DISPLAY
    const char* WaylandDisplay = nullptr;
};

TDisplayEnvironment CurrentDisplayEnvironment();

// SDL's video drivers that draw nowhere anyone sees: dummy, offscreen, evdev.
bool IsInvisibleDriver(const std::string& driver);

// SDL's drivers that draw nowhere visible: the game may use them only when the user chose one
// with SDL_VIDEODRIVER. Empty when the driver that SDL started is fine; otherwise the line to
// tell the user, which names the variable to set or says that a desktop session is needed.
std::string InvisibleDriverProblem(const TDisplayEnvironment& env, const std::string& driverInUse);

// Whether OpenGL here may run on a graphics card: a GPU render node under devDir/dri that
// this user can open, or the NVIDIA driver's own control device. Without one, an OpenGL renderer
// would be Mesa's software rasteriser, far heavier than SDL's software renderer.
bool MayHaveHardwareOpenGl(const std::string& devDir = "/dev");
