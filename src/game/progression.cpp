/*
 * Carries a game from its first level to its end. BeginGame sets the counters and starts level 1;
 * a cleared level adds its bonus and is blacked out over 15 frames, after which StepTransition
 * starts the next level or calls Victory, while GameOver ends a lost game. State tells the frame
 * and tick code which phase is running. Both endings leave their summary in LastResult, unless the
 * level was played from the editor.
 */
#include "common/random.h"
#include "common/text_table.h"
#include "game/game.h"
#include "gameplay/sight_rules.h"
#include "platform/dxdraw.h"
#include "screens/editor_play.h"

// A refused file or an empty scenario returns before BeginGame, so points and state stay as they
// were, but the old contents of Levels are gone by then.
bool TGame::NewGame(const std::string& scenarioFileName) {
    if (!LoadPlayableScenario(scenarioFileName)) return false;
    if (Levels.empty()) {
        ShowMessage(Text(txNoLevels));
        return false;
    }
    BeginGame();
    return true;
}

void TGame::BeginGame() {
    static constexpr int32_t kStartCartridges[] = {7, 10, 4};
    // A difficulty beyond the table takes the normal entry, which keeps the index within bounds.
    Cartridges = kStartCartridges[Difficulty <= dfSuper ? Difficulty : dfNormal];
    LevelNumber = 0;
    Paused = false;
    Points = PendingPoints = MedalsForCartridge = 0;
    State = gsPlaying;
    StartLevel(1);
    TargetsHit = Medals = Misses = 0;
}

void TGame::StartLevel(uint8_t n) {
    State = gsLevelSetup;
    LevelNumber = n;
    ParseLevelDescription();
    BuildBackgroundFrames();
    BuildPerTargetFrames();
    FreeShotMarks();
    for (auto& timer : BonusTimers) timer = 0;
    ResetSight();
    State = gsPlaying;
}

void TGame::ResetSight() {
    SightX = kSightStartX;
    // Without a drawing surface the standard field height stands in, so the sight still gets a
    // start position.
    SightY = (Draw ? Draw->SurfaceHeight() : kFieldHeight) - kSightStartAboveBottom;
    SightSpeedX = 1.0f;
    SightSpeedY = 1.0f;
    SightFlying = 0;
    SightOnTarget = 0;
}

void TGame::LevelCleared() {
    for (auto& column : CoverGrid)
        for (auto& square : column) square = 0;
    TransitionFrame = 1;
    if (LevelNumber % 2 == 0) Cartridges += 1;
    // Counts the cartridges after the gift for an even level: clearing level 2 with 5 left makes
    // 6, so 6 * 25 + 1000 = 1150 points are added.
    PendingPoints += Cartridges * 25 + 1000;
    State = gsLevelCleared;
}

// Squares of the screen turn black at random, more of them on every frame.
void TGame::StepCover() {
    // The chance for each open square climbs from 0.05 on the first frame to 0.75 on the
    // fifteenth; a black square stays black until the next LevelCleared resets the grid.
    const double p = TransitionFrame * 0.05;
    for (int i = 0; i < kCoverColumns; ++i)
        for (int j = 0; j < kCoverRows; ++j)
            if (!CoverGrid[i][j] && RandomReal() < p) CoverGrid[i][j] = 1;
}

void TGame::DrawLevelClearedFrame() {
    DrawBackground();
    DrawTargetsAs(ShownTargets);
    DrawShotMarksAs(ShownShotMarks);
    DrawDisplay();
    if (Draw) {
        for (int i = 0; i < kCoverColumns; ++i)
            for (int j = 0; j < kCoverRows; ++j)
                if (CoverGrid[i][j])
                    Draw->Surface.FillRect(32 * i, 32 * j, 32 * (i + 1), 32 * (j + 1), clBlack);
    }
}

// After the frame: the next level, or the victory, once the screen is covered.
void TGame::StepTransition() {
    TransitionFrame += 1;
    if (TransitionFrame >= 16) {
        // The last level ends the game; so does level 255, the last a level number can hold.
        if (LevelNumber >= Levels.size() || LevelNumber == 255)
            Victory();
        else
            StartLevel(uint8_t(LevelNumber + 1));
    }
}

namespace {
// Both callers convert the pending points first, so Points is final here. The name in the result
// is left as it was.
void FillResult(TScoreRec& result, const TGame& game, uint8_t won) {
    result.Points = game.Points;
    result.TargetsHit = game.TargetsHit;
    result.Medals = game.Medals;
    result.LevelNumber = game.LevelNumber;
    result.Misses = game.Misses;
    result.Difficulty = game.Difficulty;
    result.Used = 1;
    result.Won = won;
}
}  // namespace

void TGame::Victory() {
    if (PlayingFromEditor) return EndEditedLevelPlay(*this, peCleared);  // no end screen
    State = gsVictory;
    PendingPoints += 10000 + Cartridges * 250;
    // Ticks may have counted part of the pending points already; the rest is converted in one go,
    // so that the result holds the full score.
    Points += ConvertPoints(PendingPoints);
    PendingPoints = 0;
    ScrollOffset = ColumnFirstPicture = AnimPhase = 0;
    FillResult(LastResult, *this, 1);
}

void TGame::GameOver() {
    if (PlayingFromEditor) return EndEditedLevelPlay(*this, peLost);  // no end screen, no records
    State = gsGameOver;
    Points += ConvertPoints(PendingPoints);
    PendingPoints = 0;
    AnimPhase = 0;
    FillResult(LastResult, *this, 0);
}
