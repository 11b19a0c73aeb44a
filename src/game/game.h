#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/color.h"
#include "common/play_measures.h"
#include "graphics/font.h"
#include "platform/surface.h"
#include "resources/surface_collection.h"
#include "scenario/level.h"
#include "scenario/level_parse.h"
#include "screens/menu_item.h"
#include "screens/score.h"

class TDIB;
class TDXDraw;
class TDXImageList;
class TDXWaveList;
class TDialogs;
class TFiles;
class TGraphicsBuild;
class THost;
struct TEditorSession;

// What the pointer did: a button or finger went down, moved while down, or was let go.
enum TPointerAction : uint8_t { paDown, paMove, paUp };

enum TGameState : uint8_t {
    gsNone = 0,
    gsLoading = 1,
    gsMenu = 2,
    gsPlaying = 3,
    gsLevelSetup = 4,
    gsLevelCleared = 5,
    gsQuit = 6,
    gsVictory = 7,
    gsGameOver = 8,
    gsNameEntry = 9,
    gsRecords = 10,
    gsHelp = 11,
    gsEditor = 12,  // the level editor (its pages: screens/editor_session.h)
};

// How far the graphics start-up has come.
enum TGraphicsProgress : uint8_t { gpBuilding, gpReady, gpFailed };

struct TShotMark {
    int32_t X = 0;
    int32_t Y = 0;
    uint8_t Radius = 0;
    int32_t Age = -1;  // -1: slot free; 0..10 while shown
};

// What HitTest found at a point.
struct THitResult {
    int32_t Target = -1;
    bool Centre = false;
    bool Hit = false;
};

constexpr int kPauseContinue = 0, kPauseEnd = 1;  // the pause screen's items
constexpr int kShotMarks = 10;
constexpr int kBonusSlots = 7;
constexpr int kDiscTypes = 8;
constexpr int kDiscMaskSide = 2 * kDiscRadius[kLargeDisc] + 1;
constexpr int kCoverColumns = 25;
constexpr int kCoverRows = 19;

// The game: all game state and every operation of play, screens and records. The member
// functions are defined in the folder of the subsystem that owns them.
class TGame {
public:
    TGame();
    ~TGame();
    TGame(const TGame&) = delete;
    TGame& operator=(const TGame&) = delete;

    // ---- Core (game/) ----
    TGameState State = gsNone;
    TDifficulty Difficulty = dfNormal;
    int32_t Points = 0;
    int32_t PendingPoints = 0;
    int32_t Cartridges = 0;
    uint8_t LevelNumber = 0;
    std::vector<std::string> Levels;  // level n's text at index n - 1
    std::string ScenarioName;
    uint8_t Brightness = 100;
    int32_t TargetsHit = 0;
    int32_t Medals = 0;
    int32_t Misses = 0;
    int32_t MedalsForCartridge = 0;
    int32_t BonusTimers[kBonusSlots + 1] = {};  // slots 1..7; slot 0 unused
    TShotMark ShotMarks[kShotMarks];
    int32_t AnimPhase = 0;
    int32_t ScrollOffset = 0;
    TDXDraw* Draw = nullptr;
    TDXImageList* Images = nullptr;
    TDXWaveList* Sounds = nullptr;
    THost* Host = nullptr;         // the machine: files, worker threads
    TDialogs* Dialogs = nullptr;   // the main window's message boxes and about box
    TFiles* FileAccess = nullptr;  // the files the main window hands in; the host's when unset
    std::atomic<bool> GraphicsBusy{false};
    uint8_t LoadError = 0;
    TSurfaceCollection DimmedBackgrounds;

    void SetDraw(TDXDraw* draw) { Draw = draw; }
    // Starts building the graphics behind the loading screen and draws its first frame: on a
    // worker thread where the host has them, else a step per PollGraphics.
    void StartGraphics();
    // Called on every tick while loading: draws the loading screen while the build runs; when
    // it has ended, lays out the menu (gsMenu) or, after a failure, leaves the game idle.
    TGraphicsProgress PollGraphics();
    // One tick's frame: the steps of what it shows, its drawing (unless `draw` is false: a fast
    // replay) and the steps after it. The frame timer calls it before Tick.
    void Frame(bool draw = true);
    // The same for the frame of one screen, whatever the state.
    void ScreenFrame(TGameState screen, bool draw = true);
    // Draws the frame of the state as it stands: drawing only reads, it may be done again.
    void DrawFrame();
    void Tick();
    void SetBrightness(uint8_t brightness);
    void AddShotMark(int32_t x, int32_t y);
    void DrawShotMarks();
    void DrawShotMarksAs(const TShotMark (&shown)[kShotMarks]);
    void AgeShotMarks();
    void FreeShotMarks();
    // The targets and shot marks the frame shows: as they were before this tick's steps.
    TTargetRec ShownTargets[kTargetCount + 1];
    TShotMark ShownShotMarks[kShotMarks];
    void PlaySound(int index);
    // A message box through the main window's dialogs (standard error only without them).
    void ShowMessage(const std::string& cp1251Text);
    // The same for a text-table message about a file (see TDialogs::ShowFileMessage).
    void ShowFileMessage(const std::string& cp1251Format, const std::string& fileName);
    // Where the player's files are listed and written; nullptr without a host.
    TFiles* Files() const;
    // Points counted into the score by difficulty: whole, halved, or x1.5 (halves to even).
    int32_t ConvertPoints(int32_t pending) const;

    // ---- Level progression (game/) ----
    int32_t TransitionFrame = 0;
    uint8_t CoverGrid[kCoverColumns][kCoverRows] = {};

    bool NewGame(const std::string& scenarioFileName);
    // A game of the levels in Levels (read already): the difficulty's cartridges, the counters
    // at 0, level 1.
    void BeginGame();
    void StartLevel(uint8_t n);
    void ResetSight();
    void LevelCleared();
    void DrawLevelClearedFrame();
    void StepCover();
    void StepTransition();
    void Victory();
    void GameOver();

    // ---- Graphics start-up (graphics/) ----
    TSurfaceCollection Backgrounds;
    TSurfaceCollection BackgroundFrames;
    TSurfaceCollection TargetPictures;
    TSurfaceCollection Glyphs;
    TSurfaceCollection ShadowGlyphs;
    TSurfaceCollection PerTargetFrames[kTargetCount + 1];  // targets 1..10
    TSurfaceCollection DiscFrames[kDiscSizes][kDiscTypes];
    TSurfaceCollection MagnetFrames[kDiscSizes];
    uint8_t DiscMasks[kDiscSizes][kDiscMaskSide][kDiscMaskSide] = {};
    uint8_t GlyphTable[256] = {};
    std::thread GraphicsWorker;                   // the worker, joined once it has finished
    std::unique_ptr<TGraphicsBuild> InlineBuild;  // the build when it runs a step per tick

    // The whole build at once, on the calling thread.
    void BuildGraphics();
    void DrawLoadingScreen();
    void StepLoadingBar();

    // ---- Bitmap font (graphics/) ----
    uint8_t GlyphOf(uint8_t c) const { return GlyphTable[c]; }
    int32_t FontTextWidth(const TTextRec& t) const;
    void DrawFontText(const TTextRec& t);
    void BuildShadowGlyphs();
    int32_t GlyphHeight() const;  // height of the first glyph, 0 without glyphs

    // ---- Level frames (graphics/) ----
    void BuildBackgroundFrames();
    void BuildPerTargetFrames();

    // ---- Generated pictures (graphics/) ----
    void BuildDiscMasks();
    void DrawDisc(TDIB& bitmap, int size, TColor a, TColor b) const;
    void BuildDiscFrames();
    void BuildMagnetFrames();
    void BuildMagnetFrames(int size);  // one size's frames: the build's costliest step

    // ---- Scenario and current level (game/) ----
    TLevel Level;  // the level as it is played: read from its text, then changed by play
    int32_t LevelNameFrame = 0;

    // Reads the scenario file's level texts into Levels; false if it cannot be read.
    bool LoadScenarioLevels(const std::string& scenarioFileName);
    // As LoadScenarioLevels, but a file whose header cannot be a scenario's (see
    // IsScenarioFile) is refused: false, no levels.
    bool LoadPlayableScenario(const std::string& scenarioFileName);
    void SetScenario(const std::string& scenarioFileName);
    // Reads the current level's text into Level. A parse that stops part-way, or a level
    // number outside the scenario, sets LoadError to 2; what was read stays.
    void ParseLevelDescription();
    // What the reading of a level for play depends on: the difficulty and the picture sets.
    TPlayRules PlayRules() const;

    // ---- Targets, sight, bonuses, effects, display (gameplay/) ----
    int32_t SightX = 0, SightY = 0;
    float SightSpeedX = 0.0f, SightSpeedY = 0.0f;
    uint8_t SightFlying = 0, SightOnTarget = 0, SightOnCentre = 0;
    int32_t SightTarget = -1;

    void DrawTargets();
    void DrawTarget(int n);
    void DrawTargetsAs(const TTargetRec (&shown)[kTargetCount + 1]);
    void DrawTargetAs(int n, const TTargetRec& t);
    void StepTargets();
    void AnimateTarget(int n);
    void DrawMagnets();
    void DrawMagnet(int n);
    void StepMagnets();
    THitResult HitTest(int32_t x, int32_t y) const;
    void Steer(int dx, int dy);
    void MoveSight();
    void Fire();
    void ScoreHit(int n, bool centre);
    void DrawSights();
    void GrantBonus(uint8_t b);
    bool ApplyLevelEffects();
    void DrawNight();
    void DrawBackground();
    void StepBackgroundBeforeDrawing();
    void StepBackground();
    void DrawDisplay();
    void StepDisplay();

    // ---- Menu (screens/) ----
    TMenuRec MenuItems[kMenuSlots + 1];  // 1..10
    int32_t MouseX = 0, MouseY = 0;

    void BuildMenu();
    void SelectMenuItem(int n);
    void DrawMenu();
    void StepMenuPulse();
    void SetMousePos(int32_t x, int32_t y) {
        MouseX = x;
        MouseY = y;
    }
    bool MenuItemAt(int& n) const;
    void MenuClick();
    void MenuKey(bool down, bool activate);
    void ActivateMenuItem();
    void NextScenario();
    // The file `name` of the game's folder was changed or removed from outside the game (another
    // copy of the game stored it): the records table shown is read again, and on the menu a
    // chosen scenario that is gone gives way to the shipped one.
    void FileChangedOutside(const std::string& name);

    // ---- Pause (screens/) ----
    // The pause over the frozen field while a game is played; the tick does nothing meanwhile.
    bool Paused = false;
    int32_t PauseChoice = 0;         // kPauseContinue or kPauseEnd
    TDirectDrawSurface PausedField;  // the field as it was at the pause

    void PauseGame();  // only while playing
    void DrawPauseScreen();
    void PauseKey(uint16_t key);  // arrows choose, Space/Enter take, Esc and P continue
    void PauseClick(int32_t x, int32_t y);
    void ChoosePauseItem(int item);  // ending the game is a lost game at this point

    // ---- How to play (screens/) ----
    int32_t HelpFrame = 0;       // frames since the help screen opened
    bool TouchControls = false;  // the host has touch controls: the help names them

    void OpenHelp();
    void DrawHelp();

    // ---- Level editor (screens/editor_*.cpp) ----
    // The editor's pages and the level being edited; null while the editor is closed.
    std::unique_ptr<TEditorSession> Editor;
    // A level played from the editor (its Play key): when it ends, in any way, the game goes
    // back to the editor as it was; nothing is saved to the records and no certificate is
    // written.
    bool PlayingFromEditor = false;

    // Opens the editor on a level file (a new one when there is none) or, with level > 0, on
    // that level of a scenario; false, with the game's message, when it cannot be read.
    bool OpenEditor(const std::string& fileName, int level = 0);
    // Opens the editor on its page of files: the level files and the scenario being made.
    void OpenEditorFiles();
    // Leaves the editor for the menu (its pages have asked about unsaved changes already).
    void CloseEditor();
    void EditorKey(uint16_t key, bool repeat);
    void EditorChar(uint8_t ch, bool repeat);
    void EditorPointer(TPointerAction action, int32_t x, int32_t y);
    void DrawEditor();
    void StepEditor();  // the level lives while edited: targets move, magnets turn
    // The editor holds a change that is not saved.
    bool EditorUnsaved() const;
    // The editor takes typed text now (a name being typed): a host with no keyboard offers one.
    bool EditorTakesText() const;
    // The window is asked to close: false when the editor first asks about unsaved changes
    // (a second request closes).
    bool MayClose();

    // ---- End screens (screens/) ----
    int32_t ColumnFirstPicture = 0;

    void DrawVictoryScreen();
    void StepColumnsBeforeDrawing();
    void StepColumns();
    void DrawGameOverScreen();

    // ---- Records and certificate (screens/) ----
    TScoreRec Records[kRecordCount + 1];  // 1..10
    TScoreRec LastResult;

    void ClearRecords();
    bool LoadRecords(const std::string& fileName);
    // Inserts the result into the table as the file stores it now and writes the file under its
    // lock; the table in memory becomes the one saved. False when it could not be written.
    bool SaveRecords(const std::string& fileName, const TScoreRec& result);
    static bool RanksAbove(const TScoreRec& e, const TScoreRec& r);
    void SortRecords();
    int FindRecordPlace(const TScoreRec& r);
    // Saves r into the current scenario's table (SaveRecords); a won game's certificate first.
    void InsertRecord(const TScoreRec& r);
    void ResultKey(uint8_t key, bool fromEndScreen);
    void DrawNameEntry();
    void DrawRecords();
    bool WriteCertificate();

private:
    void StepBeforeDrawing(TGameState state);
    void StepAfterDrawing(TGameState state);
    void DrawFrameOf(TGameState state);
    void DrawPlayingFrame();
    void CountPendingPoints();
};
