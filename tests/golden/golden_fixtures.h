#pragma once
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/surface.h"

// The fixed data the golden screens are drawn from, besides the shipped files.

// A level of every kind of target (each disc type, standing, gliding and jumping, a bonus)
// on a still background: a level text as a scenario holds it, cp1251 with CR line ends.
std::string PlainLevel();

// One level per effect, played for Frames ticks with the sight flying at the given speeds.
struct TEffectLevel {
    std::string Name;
    std::string Text;
    int Frames;
    int SpeedX = 1, SpeedY = 1;
};
std::vector<TEffectLevel> EffectLevels();

// The name being typed on the name-entry screen: ten characters, cp1251.
std::string PlayerName();

// A records table of both row styles, won and lost games and every difficulty.
void FillRecordsTable(TGame& game);

// The about box as the game draws it (TAboutPicture), with the program's own logo and portrait;
// texts are shown as bars of their colour, 6 pixels a character.
void DrawAboutLayout(TDirectDrawSurface& frame);
