#include "game/game.h"
#include "platform/dxdraw.h"

void TGame::DrawFrame() {
    if (!Draw || !Draw->CanDraw()) return;
    switch (State) {
        case gsLoading:
            DrawLoadingScreen();
            break;
        case gsMenu:
            DrawMenu();
            break;
        case gsPlaying:
            if (Paused)
                DrawPauseScreen();
            else
                DrawPlayingFrame();
            break;
        case gsLevelCleared:
            DrawLevelClearedFrame();
            break;
        case gsVictory:
            DrawVictoryScreen();
            break;
        case gsGameOver:
            DrawGameOverScreen();
            break;
        case gsNameEntry:
            DrawNameEntry();
            break;
        case gsRecords:
            DrawRecords();
            break;
        case gsHelp:
            DrawHelp();
            break;
        default:
            break;
    }
    Draw->Flip();
}

void TGame::DrawPlayingFrame() {
    DrawBackground();
    DrawTargets();
    DrawMagnets();
    DrawShotMarks();
    MoveSight();
    if (IsNight) DrawNight();
    DrawDisplay();
    DrawSights();
}
