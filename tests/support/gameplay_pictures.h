#pragma once
#include <string>
#include <vector>

#include "common/color.h"
#include "game/game.h"
#include "platform/image_list.h"
#include "scenario/scenario_file.h"  // ScenarioBytes, for the tests' scenarios

// Small picture sets for play tests, made in code. Every frame carries a marker colour at a
// known pixel, so a test can tell from the back buffer which frame was drawn:
// - disc frames and magnet frames at their middle pixel (which lands on the centre point);
// - target pictures and own frames at their middle pixel (w/2, h/2);
// - backgrounds and background frames at their top-left pixel.
TColor DiscMarker(int size, int type, int frame);
TColor MagnetMarker(int size, int frame);
TColor PictureMarker(int index);
TColor OwnMarker(int target, int frame);
TColor BackgroundMarker(int index);
TColor BackgroundFrameMarker(int frame);

constexpr int kTestPictures = 3;
constexpr int kTestBackgroundWidth = 64, kTestBackgroundHeight = 48;

// Disc frames of every size and type in the counts play expects, the three magnet sets, three
// target pictures and two backgrounds.
void FillGameplayPictures(TGame& g);
// Target n's own frames: 10 for a fading target, 20 for a dissolving one, none otherwise.
void FillOwnFrames(TGame& g, int n);
// The level's background frames: count frames of the background size.
void FillBackgroundFrames(TGame& g, int count);

// The night mask as start-up makes it: black outside the disc of radius 120, white inside, with
// white as the transparent colour.
void MakeNightMask(TDXImageList& images);

// The pixel at (x, y) of the back buffer.
TColor PixelAt(const TGame& g, int x, int y);
