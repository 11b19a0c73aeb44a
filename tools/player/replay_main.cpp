// The headless player's recorded games: plays a recording back and checks it against the hashes
// it holds, writes those hashes anew, or records a scripted game.
#include "replay_main.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/form1.h"
#include "backends/headless/headless_host.h"
#include "person.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "player.h"
#include "program_start.h"
#include "replay_run.h"
#include "resources/bytes.h"
#include "screens/menu_table.h"

namespace {

const char* const kUsage =
    "usage: zop-player --replay FILE [--check | --update] [--replay-speed N]\n"
    "       zop-player --record FILE --play KIND [--seed N]\n"
    "Run in a game folder.\n"
    "  --replay FILE     play a recorded game headless and print its checks\n"
    "  --check           fail unless every check and the final state are the recording's\n"
    "  --update          write the checks and the final state into the recording\n"
    "  --replay-speed N  run N ticks per drawn frame (checks only the ticks drawn)\n"
    "  --record FILE     record a scripted game; KIND is one of\n"
    "                    won     the bot wins training.lev and gets its certificate\n"
    "                    lost    shots into the empty sky until the game is lost, a name\n"
    "                    two-lost  two lost games in a row, both in the records table\n"
    "                    person  the person-like player plays levels 1 to 5 of main.lev\n"
    "                    effects the bot plays effects.lev: night, wind, mirror, time, magnets\n"
    "                    bonuses the bot plays bonuses.lev, where every target gives a bonus\n"
    "                    menu    every menu item by keys and by the pointer\n";

// What the command line asks for. Replay and Record also select the mode: exactly one of them is
// non-empty once Parse has succeeded.
struct TReplayOptions {
    std::string Replay, Record, Play;
    bool Check = false, Update = false;
    int Speed = 1;
    uint32_t Seed = 1;
};

bool Parse(int argc, char** argv, TReplayOptions& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool value = a == "--replay" || a == "--record" || a == "--play" ||
                           a == "--replay-speed" || a == "--seed";
        // Checked before any branch reads argv[++i], so an option at the end of the line without
        // its value is refused and not read past the array.
        if (value && i + 1 >= argc) return false;
        if (a == "--replay")
            o.Replay = argv[++i];
        else if (a == "--record")
            o.Record = argv[++i];
        else if (a == "--play")
            o.Play = argv[++i];
        else if (a == "--replay-speed")
            o.Speed = std::atoi(argv[++i]);
        else if (a == "--seed")
            o.Seed = uint32_t(std::strtoul(argv[++i], nullptr, 10));
        else if (a == "--check")
            o.Check = true;
        else if (a == "--update")
            o.Update = true;
        else
            return false;
    }
    // atoi yields 0 for text that is no number, so this range check refuses that as well.
    if (o.Speed < 1 || o.Speed > 256) return false;
    // Comparing the two empty() results works as an exclusive or: one of --replay and --record
    // must be given, not both. Recording also needs --play, and --check and --update exclude each
    // other.
    return o.Replay.empty() != o.Record.empty() && (o.Record.empty() || !o.Play.empty()) &&
           !(o.Check && o.Update);
}

// Returns 2 when the recording cannot be read or parsed, 1 when the replay stops early, differs
// under --check or cannot be written back, and 0 otherwise.
int Replay(const TReplayOptions& o) {
    std::string text, error;
    TRecording r;
    // If reading fails, ParseRecording is not called and error stays empty, which is how the
    // message below tells an unreadable file from a malformed one.
    if (!ReadFileToString(o.Replay, text, kRecordingFileLimit) || !ParseRecording(text, r, error)) {
        std::fprintf(stderr, "zop-player: %s: %s\n", o.Replay.c_str(),
                     error.empty() ? "cannot be read" : error.c_str());
        return 2;
    }
    TReplayRun run;
    const bool ran = RunRecording(r, kCheckEvery, o.Speed, run);
    for (const std::string& w : run.Warnings) std::fprintf(stderr, "zop-player: %s\n", w.c_str());
    std::printf("%s: %u of %u ticks, %zu checks\nfinal %s\n", o.Replay.c_str(), run.TicksRun,
                r.EndTick, run.Checks.size(), run.Final.c_str());
    // Stopping early fails in every mode, even without --check, and comes before the update so
    // that a partial run never replaces the stored checks.
    if (!ran) {
        std::fprintf(stderr, "zop-player: the replay stopped before the recording's end\n");
        return 1;
    }
    if (o.Update) {
        // At a higher speed only the drawn ticks are checked, so the recording would end up with
        // fewer checks. A warning also blocks the update.
        if (o.Speed != 1 || !run.Warnings.empty()) {
            std::fprintf(stderr, "zop-player: update only at speed 1 from the recorded start\n");
            return 1;
        }
        // Only the checks and the final state are replaced; the rest of the recording is written
        // back as it was parsed.
        r.Checks = run.Checks;
        r.Final = run.Final;
        TFiles files;
        if (!files.Replace(o.Replay, FormatRecording(r))) return 1;
        std::printf("written %s\n", o.Replay.c_str());
        return 0;
    }
    if (!o.Check) return 0;
    // However many warnings there are, they count as one failure.
    int failures = run.Warnings.empty() ? 0 : 1;
    size_t k = 0;
    // Walks both lists side by side, which relies on both being in rising tick order. With
    // recorded ticks 100, 200, 300 and replayed ticks 200, 300, k skips 100 and then compares 200
    // with 200. Replayed ticks that the recording lacks are passed over without a failure.
    for (const TRecordedCheck& c : run.Checks) {
        while (k < r.Checks.size() && r.Checks[k].Tick < c.Tick) ++k;
        if (k >= r.Checks.size() || r.Checks[k].Tick != c.Tick) continue;
        // One failure is counted per tick; when frame and sounds both differ, only the frame is
        // named.
        if (r.Checks[k].Frame != c.Frame || r.Checks[k].Sounds != c.Sounds) {
            std::printf("tick %u: the %s differ from the recording's\n", c.Tick,
                        r.Checks[k].Frame != c.Frame ? "frame" : "sounds");
            ++failures;
        }
    }
    // The loop above finds nothing to compare in a recording without checks, so this counts as a
    // failure of its own and cannot pass for a match.
    if (r.Checks.empty() || r.Final.empty()) {
        std::printf("the recording holds no checks (write them with --update)\n");
        ++failures;
    }
    if (run.Final != r.Final) {
        std::printf("the final state differs:\n  recorded %s\n  replayed %s\n", r.Final.c_str(),
                    run.Final.c_str());
        ++failures;
    }
    std::printf(failures ? "replay differs\n" : "replay matches\n");
    return failures ? 1 : 0;
}

}  // namespace

// ---- Scripted games

namespace {

// Input through the main window's handlers, one timer tick a frame, as the bot gives it.
struct TScript {
    TForm1& Form;
    void Frame() { Form.DXTimerTimer(); }
    void Press(uint16_t key) { Form.FormKeyDown(key); }
    void Type(uint8_t ch) { Form.FormKeyPress(ch); }
    void Held(uint16_t key) { Form.FormKeyDown(key, true); }  // the keyboard's auto-repeat
    void HeldChar(uint8_t ch) { Form.FormKeyPress(ch, true); }
};

void Frames(TScript& p, int n) {
    for (int i = 0; i < n; ++i) p.Frame();
}

// The person-like player hits one target (a score for the records table), then every shot
// goes into the sky until the game is over; a name is entered and the records left.
void PlayLost(TScript& p, TForm1& form) {
    TGame& g = *form.Game;
    TPerson person(form);
    p.Press(VK_RETURN);  // "New game" is the item selected
    p.Frame();
    // The second argument is a constant here, whereas PlayPerson derives it from the --seed
    // option.
    person.NewLevel(g.Difficulty, 5);
    // Ends at the first hit, when play stops, or after 3000 ticks. The tick comes first, so the
    // person acts on its result.
    for (int i = 0; i < 3000 && g.TargetsHit == 0 && g.State == gsPlaying; ++i) {
        p.Frame();
        person.Frame();
    }
    // Each round takes three ticks, so this phase lasts at most 12000. While the sight flies over
    // a target no key is pressed, and the shot waits for a later round.
    for (int i = 0; i < 4000 && g.State != gsGameOver; ++i) {
        // Space sets the sight off and Space again fires where it is, off every target.
        if (g.State == gsPlaying && (!g.SightFlying || !g.SightOnTarget)) p.Press(VK_SPACE);
        Frames(p, 3);
    }
    Frames(p, 30);
    p.Press(VK_SPACE);  // to the name entry
    Frames(p, 10);
    for (char c : std::string("Zopper")) {
        p.Type(uint8_t(c));
        p.Frame();
    }
    p.Type(8);  // Backspace, then held: it repeats
    p.Frame();
    p.HeldChar(8);
    Frames(p, 5);
    p.Type('x');
    p.HeldChar('x');
    p.HeldChar(13);  // a held Enter is no new confirmation
    Frames(p, 5);
    p.Type(13);
    Frames(p, 40);
    // Leaves the records table. The two-lost game calls this function twice, and its second run
    // begins by pressing Return on the menu.
    p.Press(VK_ESCAPE);
    Frames(p, 20);
}

// The menu by keys: difficulty and brightness round, the records and the help and back, the
// about box; then by the pointer: over the items, a click on the scenario and on the difficulty.
void PlayMenu(TScript& p, TForm1& form, THeadlessHost& host) {
    TGame& g = *form.Game;
    for (int i = 0; i < 8; ++i) {
        p.Press(VK_DOWN);
        Frames(p, 12);
    }
    for (int i = 0; i < 3; ++i) {
        p.Press(VK_UP);
        Frames(p, 7);
    }
    for (int i = 0; i < 4; ++i) {
        p.Held(VK_DOWN);  // a held arrow moves on; a held Return does nothing
        Frames(p, 2);
        p.Held(VK_RETURN);
        p.Frame();
    }
    // One round per menu item: act on the selected one, then move up, so that the rounds work
    // through the menu.
    for (size_t k = 0; k < MenuItemCount(); ++k) {
        // the selected item acted on, where it is harmless
        int selected = 0;
        for (int i = 1; i <= kMenuSlots; ++i)
            if (g.MenuItems[i].Selected) selected = i;
        // Menu slots count from 1 and the table's rows from 0, hence the subtraction.
        const TMenuAction action = MenuRow(size_t(selected) - 1).Action;
        // Starting a game or quitting would leave the menu and end the tour, so these two are only
        // passed over.
        if (action != maNewGame && action != maQuit) {
            p.Press(VK_RETURN);
            Frames(p, 25);
            // Only these screens need Escape to get back; after the other actions the tour goes
            // straight on.
            if (g.State == gsRecords || g.State == gsHelp || g.State == gsEditor) {
                p.Press(VK_ESCAPE);
                Frames(p, 10);
            }
        }
        p.Press(VK_UP);
        Frames(p, 9);
    }
    for (int i = 1; i <= kMenuSlots; ++i) {
        const TMenuRec& item = g.MenuItems[i];
        if (!item.Visible) continue;
        // Hovering is done by moving the host's pointer and letting ticks pass, without a click.
        // The point lies 5 pixels inside the left edge at half height: an item at Y 200 with
        // height 30 is met at 215.
        host.MouseX = item.X + 5;
        host.MouseY = item.Y + item.Height / 2;
        Frames(p, 15);
    }
    // Takes the pointer away from the last item before the clicks, which carry their own
    // coordinates and do not use the host's pointer.
    host.MouseX = 10;
    host.MouseY = 10;
    Frames(p, 10);
    const TMenuRec& difficulty = g.MenuItems[MenuSlot(maDifficulty)];
    form.DXDrawMouseDown(difficulty.X + 5, difficulty.Y + difficulty.Height / 2);
    Frames(p, 20);
    const TMenuRec& scenario = g.MenuItems[MenuSlot(maScenario)];
    form.DXDrawMouseDown(scenario.X + 5, scenario.Y + scenario.Height / 2);
    Frames(p, 20);
}

// The person-like player on levels 1 to 5 of main.lev, started from the menu.
void PlayPerson(TScript& p, TForm1& form, uint32_t seed) {
    TGame& g = *form.Game;
    TPerson person(form);
    p.Press(VK_RETURN);
    p.Frame();
    // Starts at 0, so that level 1 already counts as a change and the person is prepared for it.
    int level = 0;
    for (int i = 0; i < 9000 && g.State != gsGameOver && g.State != gsVictory; ++i) {
        if (g.State == gsPlaying && g.LevelNumber != level) {
            level = g.LevelNumber;
            // Reaching level 6 ends the recording before the person is set up for it.
            if (level > 5) break;
            // Gives every level its own value that repeats for the same --seed: seed 2 on level 3
            // gives 15841. The arithmetic is unsigned, so large seeds simply wrap.
            person.NewLevel(g.Difficulty, seed * 7919u + uint32_t(level));
        }
        p.Frame();
        // The state is tested again because the tick just run may have ended play.
        if (g.State == gsPlaying) person.Frame();
    }
    Frames(p, 10);
}

// Starts the program, plays the chosen kind and saves the result. Returns 2 for an unknown kind, 1
// when the menu is not reached or saving fails, and 0 otherwise.
int Record(const TReplayOptions& o) {
    THeadlessHost host;
    TForm1 form(host, {});
    // Set before StartProgram, so the startup already runs with the recording requested.
    form.RecordTo(o.Record);
    if (!StartProgram(host, form, o.Seed)) {
        std::fprintf(stderr, "zop-player: the game did not reach its menu\n");
        return 1;
    }
    host.MouseX = host.MouseY = -100;
    TPlayer player(form);
    TScript script{form};
    if (o.Play == "won") {
        const TGameReport r = player.PlayGame("training.lev", dfNormal, 200000);
        // Only a message: a game the bot did not win is still saved, and the exit code does not
        // change.
        if (!r.Won) std::fprintf(stderr, "zop-player: the bot did not win\n");
    } else if (o.Play == "effects") {
        player.PlayGame("effects.lev", dfSuper, 200000);
    } else if (o.Play == "bonuses") {
        player.PlayGame("bonuses.lev", dfChildren, 200000);
    } else if (o.Play == "lost") {
        PlayLost(script, form);
    } else if (o.Play == "two-lost") {
        PlayLost(script, form);  // a second result in the same table: its second row
        PlayLost(script, form);
    } else if (o.Play == "menu") {
        // Has to follow StartProgram, which turns the keeping of frames off.
        host.KeepFrames = true;
        PlayMenu(script, form, host);
    } else if (o.Play == "person") {
        host.KeepFrames = true;
        PlayPerson(script, form, o.Seed);
    } else {
        // The kind is compared only here, after startup, so a misspelt one is reported late;
        // returning now skips the save.
        std::fprintf(stderr, "zop-player: unknown kind %s\n%s", o.Play.c_str(), kUsage);
        return 2;
    }
    if (!form.SaveRecording()) return 1;
    const TGame& g = *form.Game;
    std::printf("recorded %u ticks, %zu events into %s; state %d, level %d, %d points\n",
                form.Ticks(), form.CurrentRecording()->Events.size(), o.Record.c_str(),
                int(g.State), int(g.LevelNumber), g.Points);
    return 0;
}

}  // namespace

// Looks only for the two mode options, at any position, and leaves all other checking to Parse.
bool IsReplayMode(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (!std::strcmp(argv[i], "--replay") || !std::strcmp(argv[i], "--record")) return true;
    return false;
}

int RunReplayMode(int argc, char** argv) {
    TReplayOptions o;
    if (!Parse(argc, argv, o)) {
        std::fprintf(stderr, "zop-player: bad options\n%s", kUsage);
        return 2;
    }
    // Parse has made sure that exactly one file is named, so an empty Replay means there is one to
    // record.
    return o.Replay.empty() ? Record(o) : Replay(o);
}
