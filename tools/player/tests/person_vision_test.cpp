// The person's eye on the frames of every shipped level: it finds the sight, the standing
// targets with their discs, the magnets and the effects the display shows, from pixels alone.
#include "person_vision.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/encoding.h"
#include "common/play_measures.h"
#include "platform/keys.h"
#include "shipped_program.h"

namespace {

const TSeenTarget* Near(const TPercept& p, int x, int y) {
    for (const TSeenTarget& t : p.Targets)
        if (std::abs(t.X - x) <= 1 && std::abs(t.Y - y) <= 1) return &t;
    return nullptr;
}

// Targets whose picture and disc are drawn as they are: not fading, crumbling or moving.
bool DrawnPlainly(const TTargetRec& t) {
    return t.Visible && t.GoType == gtStand && t.Type != ttFading && t.Type != ttDissolving &&
           t.Type != ttExploding;
}

TEST(PersonVision, SeesWhatEveryShippedLevelDraws) {
    TShippedProgram game;
    TGame& g = game.G();
    ASSERT_EQ(g.State, gsMenu) << "no built game folder";
    const TVision eye(game.Form.DXMainGraphics, g.TargetPictures, g.MagnetFrames, g.Backgrounds);
    ASSERT_TRUE(g.NewGame("main.lev"));
    const int levels = int(g.Levels.size());
    for (int n = 1; n <= levels; ++n) {
        ASSERT_TRUE(game.StartLevel(n));
        SCOPED_TRACE("level " + std::to_string(n) + " " + Cp1251ToUtf8(g.Level.Name));
        game.Frames(40);  // past the level name sliding in; the sight still waits
        const TPercept p = eye.Look(game.Form.DXDraw.Surface);

        ASSERT_EQ(p.Sights.size(), 1u);
        EXPECT_EQ(p.Sights[0].X, g.SightX);
        EXPECT_EQ(p.Sights[0].Y, g.SightY);
        EXPECT_EQ(p.Dark, bool(g.Level.IsNight));
        EXPECT_EQ(p.MirrorIcon, bool(g.Level.IsMirror));
        EXPECT_EQ(p.MagnetIcon, bool(g.Level.IsMagnet))
            << "magnets on the field are no effect icon";
        if (g.Level.IsNight) continue;  // the targets and magnets lie in the dark
        for (int m = 1; m <= kMagnetCount; ++m) {
            if (!g.Level.Magnets[m].Visible) continue;
            bool found = false;
            for (const TSeenMagnet& s : p.Magnets)
                found = found || (s.X == g.Level.Magnets[m].X && s.Y == g.Level.Magnets[m].Y &&
                                  s.Size == g.Level.Magnets[m].Size);
            EXPECT_TRUE(found) << "magnet " << m;
        }
        for (int k = 1; k <= kTargetCount; ++k) {
            const TTargetRec& t = g.Level.Targets[k];
            if (!DrawnPlainly(t)) continue;
            const TSeenTarget* s = Near(p, t.X, t.Y);
            ASSERT_TRUE(s) << "target " << k << " at (" << t.X << ", " << t.Y << ")";
            EXPECT_EQ(s->Picture, t.PictureIndex) << "target " << k;
            EXPECT_EQ(s->Radius, t.Type == ttPictureOnly ? 0 : kDiscRadius[t.Size]) << k;
            EXPECT_EQ(s->Ring, t.Type == ttRing) << "target " << k;
        }
    }
}

TEST(PersonVision, FindsTheSightWhereverItFlies) {
    TShippedProgram game;
    TGame& g = game.G();
    ASSERT_EQ(g.State, gsMenu) << "no built game folder";
    const TVision eye(game.Form.DXMainGraphics, g.TargetPictures, g.MagnetFrames, g.Backgrounds);
    ASSERT_TRUE(game.StartLevel(2));
    game.Form.FormKeyDown(VK_SPACE);
    // Up the diagonal over the bottles, the sky and the display, looking in every frame.
    for (int frame = 0; frame < 400 && g.SightFlying; ++frame) {
        game.Frames(1);
        if (!g.SightFlying) break;
        const TPercept p = eye.Look(game.Form.DXDraw.Surface);
        ASSERT_EQ(p.Sights.size(), 1u) << "frame " << frame;
        EXPECT_EQ(p.Sights[0].X, g.SightX) << "frame " << frame;
        EXPECT_EQ(p.Sights[0].Y, g.SightY) << "frame " << frame;
        EXPECT_EQ(p.Sights[0].OnTarget, bool(g.SightOnTarget)) << "frame " << frame;
    }
}

}  // namespace
