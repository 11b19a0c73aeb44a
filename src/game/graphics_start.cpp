// The graphics start-up as a state the main window polls on every tick: the build runs on a
// worker, or a step per tick on the game's thread, while the loading screen is drawn.
#include "game/game.h"
#include "graphics/graphics_build.h"
#include "graphics/graphics_thread.h"
#include "platform/host.h"

void TGame::StartGraphics() {
    AnimPhase = 0;
    State = gsLoading;
    LoadError = 0;
    GraphicsBusy.store(true, std::memory_order_relaxed);
    Frame();  // the first loading frame, before the worker touches anything
    if (Host && Host->HasWorkerThreads())
        GraphicsWorker = std::thread([this] { TInitializeGraphThread(*this).Execute(); });
    else
        InlineBuild = std::make_unique<TGraphicsBuild>(*this);
}

TGraphicsProgress TGame::PollGraphics() {
    if (State != gsLoading) return LoadError != 0 ? gpFailed : gpReady;
    if (InlineBuild && !InlineBuild->Step()) {
        InlineBuild.reset();
        GraphicsBusy.store(false, std::memory_order_release);
    }
    if (GraphicsBusy.load(std::memory_order_acquire)) {
        Frame();
        return gpBuilding;
    }
    if (GraphicsWorker.joinable()) GraphicsWorker.join();  // it has done its last write
    if (LoadError != 0) {
        State = gsNone;
        return gpFailed;
    }
    BuildMenu();
    State = gsMenu;
    return gpReady;
}
