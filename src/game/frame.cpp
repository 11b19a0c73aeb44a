// One tick's frame. The steps that drawing once made on the way are made here, in the order the
// frame made them: those the frame shows before it is drawn, the others after. The drawing
// itself only reads, so a frame may be drawn again, or skipped by a fast replay.
#include <algorithm>
#include <iterator>

#include "common/text_table.h"
#include "game/game.h"
#include "platform/dxdraw.h"
#include "screens/screen_text.h"

void TGame::Frame(bool draw) {
    ScreenFrame(State, draw);  // a shot may end the level: this frame is still one of play
}

void TGame::ScreenFrame(TGameState shown, bool draw) {
    if (!Draw || !Draw->CanDraw()) return;
    // While the pause is up nothing of play steps: the frame only shows the pause screen.
    const bool frozen = Paused && shown == gsPlaying;
    if (!frozen) StepBeforeDrawing(shown);
    if (draw) {
        DrawFrameOf(shown);
        Draw->Flip();
    }
    if (!frozen) StepAfterDrawing(shown);
}

void TGame::DrawFrame() {
    if (!Draw || !Draw->CanDraw()) return;
    DrawFrameOf(State);
    Draw->Flip();
}

void TGame::StepBeforeDrawing(TGameState state) {
    switch (state) {
        case gsPlaying:
        case gsLevelCleared:
            StepBackgroundBeforeDrawing();
            // The targets and the shot marks are shown as they were before their step.
            std::copy(std::begin(Level.Targets), std::end(Level.Targets), std::begin(ShownTargets));
            StepTargets();
            if (state == gsPlaying) StepMagnets();
            std::copy(std::begin(ShotMarks), std::end(ShotMarks), std::begin(ShownShotMarks));
            AgeShotMarks();
            if (state == gsPlaying)
                MoveSight();
            else
                StepCover();
            break;
        case gsVictory:
            StepColumnsBeforeDrawing();
            break;
        default:
            break;
    }
}

void TGame::StepAfterDrawing(TGameState state) {
    switch (state) {
        case gsLoading:
            StepLoadingBar();
            break;
        case gsMenu:
            StepMenuPulse();
            break;
        case gsPlaying:
        case gsLevelCleared:
            StepBackground();
            StepDisplay();
            if (state == gsLevelCleared) StepTransition();
            break;
        case gsVictory:
            StepColumns();
            StepShimmer(*this, Text(txVictoryTitle));
            break;
        case gsGameOver:
            StepShimmer(*this, Text(txGameOverTitle));
            break;
        case gsNameEntry:
            StepShimmer(*this, Text(txEnterName));
            break;
        case gsRecords:
            StepShimmer(*this, Text(txRecordsTitle));
            break;
        case gsHelp:
            StepShimmer(*this, Phrase(phHelpTitle));
            ++HelpFrame;
            break;
        case gsEditor:
            StepEditor();
            break;
        default:
            break;
    }
}

void TGame::DrawFrameOf(TGameState state) {
    switch (state) {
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
        case gsEditor:
            DrawEditor();
            break;
        default:
            break;
    }
}

void TGame::DrawPlayingFrame() {
    DrawBackground();
    DrawTargetsAs(ShownTargets);
    DrawMagnets();
    DrawShotMarksAs(ShownShotMarks);
    if (Level.IsNight) DrawNight();
    DrawDisplay();
    DrawSights();
}
