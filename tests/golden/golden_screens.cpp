#include "golden_screens.h"

#include <filesystem>
#include <functional>
#include <memory>

#include "editor_files_frame.h"
#include "golden_fixtures.h"
#include "platform/keys.h"
#include "screens/editor_level_layout.h"
#include "shipped_game.h"

namespace {

constexpr uint32_t kSeed = 1306;

// Stands in for the drawing surface's default font: the text in the game's own glyphs, in
// one colour. The loading screen's layout is what counts here, not the font.
class TGlyphText : public TTextRenderer {
public:
    explicit TGlyphText(const TGame& game) : FGame(game) {}

    void TextOut(TDirectDrawSurface& target, int x, int y, const std::string& text,
                 TColor color) override {
        for (unsigned char c : text) {
            const uint8_t k = FGame.GlyphOf(c);
            if (k == 255 || k >= FGame.Glyphs.Count()) continue;
            const TDirectDrawSurface& glyph = FGame.Glyphs.GetSurface(k);
            for (int gy = 0; gy < glyph.Height(); ++gy)
                for (int gx = 0; gx < glyph.Width(); ++gx)
                    if (glyph.GetPixel(gx, gy) != clBlack) target.SetPixel(x + gx, y + gy, color);
            x += glyph.Width();
        }
    }
    void TextExtent(const std::string& text, int& width, int& height) override {
        width = 0;
        for (unsigned char c : text) {
            const uint8_t k = FGame.GlyphOf(c);
            if (k != 255 && k < FGame.Glyphs.Count()) width += FGame.Glyphs.GetSurface(k).Width();
        }
        height = FGame.GlyphHeight();
    }

private:
    const TGame& FGame;
};

void Loading(TShippedGame& s) {
    s.Draw.SetTextRenderer(std::make_unique<TGlyphText>(s.Game));
    s.Game.State = gsLoading;
    s.Game.AnimPhase = 0;
    for (int i = 0; i < 40; ++i) s.Game.Frame();
}

// The menu with its n-th item from the top chosen by the keyboard and the pointer on it,
// `frames` ticks on.
void Menu(TShippedGame& s, int n, int frames = 12) {
    TGame& g = s.Game;
    g.State = gsMenu;
    for (int k = 1; k < n; ++k) g.MenuKey(true, false);
    int chosen = 1;
    for (int i = 1; i <= kMenuSlots; ++i)
        if (g.MenuItems[i].Selected) chosen = i;
    const TMenuRec& item = g.MenuItems[chosen];
    g.SetMousePos(item.X + item.Width - 12, item.Y + item.Height / 2);
    RunFrames(g, frames);
}

// A game in progress on the given level: some points and medals, the sight set flying with
// the given speeds, and `frames` ticks played.
void Play(TShippedGame& s, const std::string& level, int frames, int speedX = 1, int speedY = 1) {
    TGame& g = s.Game;
    g.Levels = {level, level};
    g.Difficulty = dfNormal;
    g.Cartridges = 6;
    g.Points = 12450;
    g.TargetsHit = 14;
    g.Medals = 5;
    g.MedalsForCartridge = 5;
    g.StartLevel(1);
    g.SightFlying = 1;
    for (int k = 1; k < speedX; ++k) g.Steer(1, 0);
    for (int k = 1; k < speedY; ++k) g.Steer(0, 1);
    RunFrames(g, frames);
}

void Bonuses(TShippedGame& s) {
    Play(s, PlainLevel(), 50, 2, 1);
    TGame& g = s.Game;
    g.BonusTimers[bnLight] = 600;
    g.BonusTimers[bnTimeStop] = 420;
    g.BonusTimers[bnBigTargets] = 300;
    g.BonusTimers[bnCrossShot] = 160;
    RunFrames(g, 10);
    g.Fire();  // a miss: a shot mark, with the cross shot's four more
    RunFrames(g, 4);
}

void LevelCleared(TShippedGame& s) {
    Play(s, PlainLevel(), 40);
    s.Game.LevelCleared();
    RunFrames(s.Game, 4);
}

// The help screen with its scenes part way through, for keys or for touch controls.
void Help(TShippedGame& s, bool touch) {
    s.Game.TouchControls = touch;
    s.Game.AnimPhase = 0;
    s.Game.OpenHelp();
    RunFrames(s.Game, 56);
}

// The pause over a game in progress, "End the game" chosen.
void Pause(TShippedGame& s) {
    Play(s, PlainLevel(), 60, 2, 1);
    s.Game.PauseGame();
    s.Game.PauseChoice = kPauseEnd;
    RunFrames(s.Game, 3);
}

void EndOfGame(TGame& g, bool won) {
    g.Levels = {PlainLevel()};
    g.Difficulty = dfNormal;
    g.Cartridges = won ? 3 : 0;
    g.Points = won ? 31250 : 8400;
    g.PendingPoints = 0;
    g.TargetsHit = won ? 87 : 23;
    g.Medals = won ? 24 : 6;
    g.Misses = won ? 9 : 11;
    g.LevelNumber = won ? 12 : 4;
    if (won)
        g.Victory();
    else
        g.GameOver();
    RunFrames(g, won ? 40 : 20);
}

void NameEntry(TShippedGame& s) {
    s.Game.LastResult.Name = PlayerName();
    s.Game.State = gsNameEntry;
    s.Game.AnimPhase = 0;
    RunFrames(s.Game, 12);
}

void Records(TShippedGame& s) {
    FillRecordsTable(s.Game);
    s.Game.State = gsRecords;
    s.Game.AnimPhase = 0;
    RunFrames(s.Game, 15);
}

// The level editor's level page on a level of the shipped scenario (none: a new level), with
// the default font drawn as the desktop draws it; `select` taps that point of the field first.
void Editor(TShippedGame& s, int level, int selectX = -1, int selectY = -1, int pageDowns = 0) {
    TGame& g = s.Game;
    s.Draw.SetTextRenderer(s.Host.CreateTextRenderer(kDefaultFontHeight));
    std::error_code failed;
    const std::filesystem::path previous = std::filesystem::current_path(failed);
    std::filesystem::current_path(ShippedGameDir(), failed);
    g.OpenEditor(level > 0 ? "main.lev" : "new-level.txt", level);
    std::filesystem::current_path(previous, failed);
    if (selectX >= 0) {
        g.EditorPointer(paDown, selectX, selectY);
        g.EditorPointer(paUp, selectX, selectY);
    }
    for (int k = 0; k < pageDowns; ++k) g.EditorKey(VK_NEXT, false);
    RunFrames(g, 30);
}

struct TScreen {
    std::string Name;
    std::function<void(TShippedGame&)> Draw;
    std::string Language = "ru";
};

// The screens that show the game's own texts once more in English, named "en-" and the
// Russian screen's name; their level and players' names stay as written.
const char* const kEnglishScreens[] = {
    "loading",      "menu-1",          "play-plain",  "victory",        "game-over",
    "name-entry",   "records",         "help",        "help-touch",     "pause",
    "editor-files", "editor-settings", "editor-path", "editor-question"};

std::vector<TScreen> RussianScreens() {
    std::vector<TScreen> screens = {{"loading", Loading}};
    for (int n = 1; n <= 8; ++n)
        screens.push_back({"menu-" + std::to_string(n), [n](TShippedGame& s) { Menu(s, n); }});
    // The marker's pulse re-forms in its second half (frames 20..39 of 40).
    screens.push_back({"menu-pulse", [](TShippedGame& s) { Menu(s, 1, 30); }});
    for (const TEffectLevel& level : EffectLevels())
        screens.push_back({"play-" + level.Name, [level](TShippedGame& s) {
                               Play(s, level.Text, level.Frames, level.SpeedX, level.SpeedY);
                           }});
    screens.push_back({"play-bonuses", Bonuses});
    screens.push_back({"level-cleared", LevelCleared});
    screens.push_back({"victory", [](TShippedGame& s) { EndOfGame(s.Game, true); }});
    screens.push_back({"game-over", [](TShippedGame& s) { EndOfGame(s.Game, false); }});
    screens.push_back({"name-entry", NameEntry});
    screens.push_back({"records", Records});
    screens.push_back({"help", [](TShippedGame& s) { Help(s, false); }});
    screens.push_back({"help-touch", [](TShippedGame& s) { Help(s, true); }});
    screens.push_back({"pause", Pause});
    screens.push_back({"editor-files", DrawEditorFilesPage});
    screens.push_back({"editor-new", [](TShippedGame& s) { Editor(s, 0); }});
    screens.push_back({"editor-level", [](TShippedGame& s) { Editor(s, 1); }});
    screens.push_back({"editor-settings", [](TShippedGame& s) { Editor(s, 1, -1, -1, 1); }});
    screens.push_back({"editor-path", [](TShippedGame& s) { Editor(s, 4, 150, 300, 2); }});
    // A target added, the panel moved to the left, then Esc: the question about the change.
    screens.push_back({"editor-question", [](TShippedGame& s) {
                           Editor(s, 1);
                           s.Game.EditorKey('N', false);
                           const TEditorRect side = LevelPageLayout(false).Tools[ltPanelSide];
                           s.Game.EditorPointer(paDown, side.X + 4, side.Y + 4);
                           s.Game.EditorPointer(paUp, side.X + 4, side.Y + 4);
                           s.Game.EditorKey(VK_ESCAPE, false);
                           RunFrames(s.Game, 2);
                       }});
    return screens;
}

std::vector<TScreen> Screens() {
    std::vector<TScreen> screens = RussianScreens();
    for (const char* name : kEnglishScreens)
        for (const TScreen& s : RussianScreens())
            if (s.Name == name) screens.push_back({std::string("en-") + name, s.Draw, "en"});
    return screens;
}

constexpr const char* kAboutLayout = "about-layout";

}  // namespace

std::vector<std::string> GoldenScreenNames() {
    std::vector<std::string> names;
    for (const TScreen& s : Screens()) names.push_back(s.Name);
    names.push_back(kAboutLayout);
    names.push_back(std::string("en-") + kAboutLayout);
    return names;
}

bool DrawGoldenScreen(const std::string& name, TDirectDrawSurface& frame, std::string& error) {
    auto shipped = std::make_unique<TShippedGame>();
    const bool englishAbout = name == std::string("en-") + kAboutLayout;
    if (name == kAboutLayout || englishAbout) {
        if (!shipped->Build(kSeed, englishAbout ? "en" : "ru", error)) return false;
        DrawAboutLayout(frame);
        return true;
    }
    for (const TScreen& s : Screens()) {
        if (s.Name != name) continue;
        if (!shipped->Build(kSeed, s.Language, error)) return false;
        s.Draw(*shipped);
        frame = shipped->Draw.Surface;
        return true;
    }
    error = "no screen named " + name;
    return false;
}

std::vector<std::pair<std::string, std::string>> ScreenshotScreens() {
    return {{"menu.png", "menu-1"},
            {"level.png", "play-plain"},
            {"victory.png", "victory"},
            {"records.png", "records"}};
}
