#include "resources/graphics_thread.h"

#include <thread>

#include "game/game.h"
#include "platform/thread_cleanup.h"

void TInitializeGraphThread::Execute() {
    Game.BuildGraphics();
    ReleaseThreadResources();
    Game.GraphicsBusy.store(false, std::memory_order_release);
}

void StartGraphicsThread(TGame& game) {
    std::thread([&game] { TInitializeGraphThread(game).Execute(); }).detach();
}
