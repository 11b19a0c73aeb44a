/*
 * Runs the whole graphics build, then signals its end through the busy flag.
 */
#include "graphics/graphics_thread.h"

#include "game/game.h"
#include "graphics/graphics_build.h"
#include "platform/host.h"

void TInitializeGraphThread::Execute() {
    Game.BuildGraphics();
    if (Game.Host) Game.Host->ReleaseThreadResources();
    Game.GraphicsBusy.store(false, std::memory_order_release);
}
