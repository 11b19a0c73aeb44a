/*
 * Plays whole games by pressing keys between timer ticks. PlayGame returns to the menu, picks
 * scenario and difficulty, then lets ActPlaying choose the keys before each tick and closes a
 * level report when the level number changes or the game ends. ActPlaying goes from searching for
 * an aim, through waiting, to flying and firing; Aim, WaitLeft, SearchIn, Idle and Flown hold its
 * place between calls. The game's state is read directly but changed only through key handlers and
 * ticks.
 */
#include "player.h"

#include <strings.h>

#include <cstdio>

#include "platform/keys.h"
#include "screens/menu_table.h"

void TPlayer::Frame() {
    Form.DXTimerTimer();
    ++Frames;
}

namespace {
// Slots count from 1. With nothing selected the result is -1, which is below every slot, so
// ReachMenuItem then presses Down.
int SelectedSlot(const TGame& g) {
    for (int i = kMenuSlots; i >= 1; --i)
        if (g.MenuItems[i].Selected) return i;
    return -1;
}
}  // namespace

// Reads the selection again after every tick instead of counting steps, and gives up after 12
// presses.
bool TPlayer::ReachMenuItem(int slot) {
    for (int tries = 0; tries < 12 && SelectedSlot(G()) != slot; ++tries) {
        Press(SelectedSlot(G()) < slot ? VK_DOWN : VK_UP);
        Frame();
    }
    return SelectedSlot(G()) == slot;
}

void TPlayer::SetUpInMenu(const std::string& scenario, TDifficulty difficulty) {
    for (int tries = 0; tries < 64 && strcasecmp(G().ScenarioName.c_str(), scenario.c_str()) != 0;
         ++tries) {
        // Returning here leaves "New game" unpressed, so PlayGame sees that no game is running and
        // hands back a report without levels.
        if (!ReachMenuItem(MenuSlot(maScenario))) return;
        Press(VK_RETURN);
        Frame();
    }
    for (int tries = 0; tries < 3 && G().Difficulty != difficulty; ++tries) {
        if (!ReachMenuItem(MenuSlot(maDifficulty))) return;
        Press(VK_RETURN);
        Frame();
    }
    if (ReachMenuItem(MenuSlot(maNewGame))) Press(VK_RETURN);
}

// Presses the arrows that keep the planned speeds against wind and pulls.
void TPlayer::HoldSpeeds() {
    int dx = 0, dy = 0;
    HoldPresses(G().SightSpeedX, G().SightSpeedY, Aim.SpeedX, Aim.SpeedY, dx, dy);
    const bool mirror = G().Level.IsMirror;
    // Mirroring swaps the keys on both axes: dx = +1 presses Right normally and Left when
    // mirrored.
    if (dx != 0) Press((dx > 0) != mirror ? VK_RIGHT : VK_LEFT);
    if (dy != 0) Press((dy > 0) != mirror ? VK_UP : VK_DOWN);
}

// Sets the planned speeds with the arrow keys; each press also sets the sight off.
void TPlayer::LaunchSight() {
    const bool mirror = G().Level.IsMirror;
    const uint16_t faster = mirror ? VK_LEFT : VK_RIGHT, slower = mirror ? VK_RIGHT : VK_LEFT;
    const uint16_t climb = mirror ? VK_DOWN : VK_UP, sink = mirror ? VK_UP : VK_DOWN;
    bool pressed = false;
    // Speeds are compared as whole numbers, so 3.7 already meets a plan of 3. The cap of 10 ends
    // each loop even if the speed stops responding, and pressed is set only after a press was
    // really made.
    for (int i = 0; i < 10 && int(G().SightSpeedX) < Aim.SpeedX; ++i, pressed = true) Press(faster);
    for (int i = 0; i < 10 && int(G().SightSpeedX) > Aim.SpeedX; ++i, pressed = true) Press(slower);
    for (int i = 0; i < 10 && int(G().SightSpeedY) < Aim.SpeedY; ++i, pressed = true) Press(climb);
    for (int i = 0; i < 10 && int(G().SightSpeedY) > Aim.SpeedY; ++i, pressed = true) Press(sink);
    if (!pressed) Press(VK_SPACE);  // only sets it flying
    Flown = 0;
}

void TPlayer::ActPlaying() {
    TGame& g = G();
    if (!g.SightFlying) {
        if (WaitLeft > 0) {
            --WaitLeft;
            // Launches in the same call that uses up the wait, so the sight sets off exactly
            // Aim.Wait frames after the plan was made, as the search assumed.
            if (WaitLeft == 0) LaunchSight();
            return;
        }
        if (SearchIn > 0) {
            --SearchIn;
            return;
        }
        Aim = TPredictor::FindAim(g, 60);
        if (!Aim.Found) {
            // Nothing reachable now: look again a little later, and in the end try anyway.
            SearchIn = 10;
            // Eight failed searches in a row lead to a blind launch at speeds 3/3. Its Frames is
            // 0, so the checks on Flown below never hold its fire back. SearchIn stays at 10 and
            // delays the next search after that flight.
            if (++Idle < 8) return;
            Aim = TAim{true, 0, 3, 3, 0, -1, false};
        }
        Idle = 0;
        if (Trace)
            std::fprintf(stderr, "frame %llu: aim at %d, wait %d, speeds %d/%d, %d frames%s\n",
                         (unsigned long long)Frames, Aim.Target, Aim.Wait, Aim.SpeedX, Aim.SpeedY,
                         Aim.Frames, Aim.Centre ? ", centre" : "");
        WaitLeft = Aim.Wait;
        if (WaitLeft == 0) LaunchSight();
        return;
    }
    // Counted before the decision, so the first call after the launch sees 1, matching the first
    // flight step in FindAim.
    ++Flown;
    // Wait a frame for the centre the plan promised; fire at any needed target otherwise.
    bool fire = g.SightOnTarget && g.SightTarget >= 1;
    if (fire && Aim.Centre && !g.SightOnCentre && Flown < Aim.Frames) fire = false;
    // Before the planned frame, a target that needs no hit is flown over; from that frame on, any
    // target will do.
    if (fire && !g.Level.Targets[g.SightTarget].NeedHit && Flown < Aim.Frames) fire = false;
    if (!fire) {
        HoldSpeeds();
        return;
    }
    if (Trace)
        std::fprintf(stderr, "frame %llu: fire at (%d, %d) over %d%s after %d frames\n",
                     (unsigned long long)Frames, g.SightX, g.SightY, g.SightTarget,
                     g.SightOnCentre ? " (centre)" : "", Flown);
    Press(VK_SPACE);
}

TGameReport TPlayer::PlayGame(const std::string& scenario, TDifficulty difficulty, int maxFrames) {
    TGameReport report;
    report.Scenario = scenario;
    report.Difficulty = difficulty;
    const uint64_t start = Frames;
    while (G().State != gsMenu && Frames - start < 2000) {
        Press(VK_SPACE);
        Frame();
    }
    SetUpInMenu(scenario, difficulty);
    Frame();
    if (G().State != gsPlaying && G().State != gsLevelCleared) return report;
    report.LevelsInScenario = int(G().Levels.size());

    TLevelReport level;
    level.Level = G().LevelNumber;
    // The counters run on through the game, so a level's figures are differences. From 2 misses
    // and 5 hits to 3 misses and 9 hits makes 1 miss and 5 shots.
    int missesBefore = G().Misses, shotsBefore = G().Misses + G().TargetsHit;
    auto closeLevel = [&](bool cleared) {
        level.Cleared = cleared;
        level.Misses = G().Misses - missesBefore;
        level.Shots = G().Misses + G().TargetsHit - shotsBefore;
        report.Levels.push_back(level);
    };
    WaitLeft = Idle = SearchIn = 0;
    // The budget counts from the start of the call, so frames spent reaching the menu use it up
    // too. When it runs out, the unfinished level is not reported.
    while (Frames - start < uint64_t(maxFrames)) {
        TGameState s = G().State;
        if (s == gsPlaying) {
            ActPlaying();
        } else if (s == gsVictory || s == gsGameOver) {
            closeLevel(s == gsVictory);
            report.Won = s == gsVictory;
            break;
        }
        const int before = G().LevelNumber;
        Frame();
        ++level.Frames;
        if (G().LevelNumber != before && G().State == gsPlaying) {
            // Must come before the baselines below are reset, because closeLevel subtracts them.
            closeLevel(true);
            level = TLevelReport{};
            level.Level = G().LevelNumber;
            missesBefore = G().Misses;
            shotsBefore = G().Misses + G().TargetsHit;
            // Drops the old level's plan, whose wait and target mean nothing on the new one.
            WaitLeft = Idle = SearchIn = 0;
        }
    }
    // Leave the end screens: a name for the records table, then back to the menu.
    for (int i = 0; i < 400 && G().State != gsMenu; ++i) {
        TGameState s = G().State;
        if (s == gsVictory || s == gsGameOver || s == gsRecords) Press(VK_SPACE);
        if (s == gsNameEntry) {
            // Ten Backspaces clear a name already in the field before the new one is typed; 13 is
            // Enter.
            for (int k = 0; k < 10; ++k) Type(8);
            for (char c : std::string("Bot")) Type(uint8_t(c));
            Type(13);
        }
        Frame();
    }
    return report;
}
