#pragma once
#include <gtest/gtest.h>

#include "support/gameplay_pictures.h"
#include "support/headless_game.h"

// A headless game with the play picture sets filled and a black back buffer.
class GameplayTest : public ::testing::Test {
protected:
    GameplayTest() {
        FillGameplayPictures(*g);
        g->Draw->Surface.Fill(clBlack);
        g->ResetSight();
    }

    // A visible standing target of the given type and size at (x, y).
    TTargetRec& Place(int n, int x, int y, uint8_t type = ttPlain, uint8_t size = 0) {
        TTargetRec& t = g->Level.Targets[n];
        t = TTargetRec{};
        t.Visible = 1;
        t.NeedHit = 1;
        t.X = x;
        t.Y = y;
        t.Type = type;
        t.Size = size;
        t.PictureIndex = 2;
        return t;
    }

    TMagnetRec& PlaceMagnet(int n, int x, int y, uint8_t size = 0) {
        TMagnetRec& m = g->Level.Magnets[n];
        m = TMagnetRec{};
        m.Visible = 1;
        m.X = x;
        m.Y = y;
        m.Size = size;
        return m;
    }

    int MarksInUse() const {
        int n = 0;
        for (const auto& mark : g.Game->ShotMarks) n += mark.Age >= 0;
        return n;
    }

    THeadlessGame g;
};
