/*
 * Reads the display variables and probes device files to judge what SDL's start-up led to. The
 * environment is taken as a snapshot and passed in, so the verdict on a driver depends on its
 * arguments alone. The hardware probe is separate and looks only at the file system.
 */
#include "backends/sdl/video_choice.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {

bool Set(const char* value) { return value && *value; }

}  // namespace

// The pointers are getenv's own, not copies: a later change to the environment can invalidate
// them.
TDisplayEnvironment CurrentDisplayEnvironment() {
    return TDisplayEnvironment{std::getenv("SDL_VIDEODRIVER"), std::getenv("DISPLAY"),
                               std::getenv("WAYLAND_DISPLAY")};
}

bool IsInvisibleDriver(const std::string& driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

std::string InvisibleDriverProblem(const TDisplayEnvironment& env, const std::string& driverInUse) {
    // Any non-empty SDL_VIDEODRIVER silences the message, even if it names a different driver from
    // the one in use.
    if (!IsInvisibleDriver(driverInUse) || Set(env.VideoDriver)) return std::string();
    if (!Set(env.X11Display) && !Set(env.WaylandDisplay))
        return "Zop: no display: the game needs a desktop session. Neither DISPLAY (X11) nor "
               "WAYLAND_DISPLAY is set; start it from the desktop, or set DISPLAY to a running "
               "X server (for example one of Xvfb).";
    std::string shown;
    if (Set(env.X11Display)) shown += std::string("DISPLAY=") + env.X11Display;
    // With both set, the text reads like "DISPLAY=:0, WAYLAND_DISPLAY=wayland-0"; the comma
    // appears only after a first entry.
    if (Set(env.WaylandDisplay))
        shown += (shown.empty() ? "" : ", ") + std::string("WAYLAND_DISPLAY=") + env.WaylandDisplay;
    return "Zop: cannot open the display (" + shown +
           "): no X or Wayland server answers there. Set DISPLAY or WAYLAND_DISPLAY to a "
           "running one.";
}

bool MayHaveHardwareOpenGl(const std::string& devDir) {
    if (access((devDir + "/nvidiactl").c_str(), R_OK | W_OK) == 0) return true;
    const std::string dri = devDir + "/dri";
    DIR* dir = opendir(dri.c_str());
    if (!dir) return false;
    bool found = false;
    while (dirent* entry = readdir(dir)) {
        // Only names such as renderD128 count; card0 in the same directory is skipped.
        if (std::strncmp(entry->d_name, "renderD", 7) != 0) continue;
        if (access((dri + "/" + entry->d_name).c_str(), R_OK | W_OK) == 0) {
            found = true;
            // Leaves the loop rather than the function, so that closedir still runs.
            break;
        }
    }
    closedir(dir);
    return found;
}
