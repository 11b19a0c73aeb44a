#include "resources/graphics_thread.h"

#include "game/game.h"
#include "platform/host.h"
#include "resources/graphics_build.h"

void TInitializeGraphThread::Execute() {
    Game.BuildGraphics();
    if (Game.Host) Game.Host->ReleaseThreadResources();
    Game.GraphicsBusy.store(false, std::memory_order_release);
}
