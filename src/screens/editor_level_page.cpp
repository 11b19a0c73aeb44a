// The editor's level page: opening a level, its tools (new items, delete, undo, save, play,
// back), the question about unsaved changes, and the page's frame.
#include "screens/editor_level_page.h"

#include "common/play_measures.h"
#include "common/text_table.h"
#include "game/game.h"
#include "platform/dxdraw.h"
#include "scenario/level_parse.h"
#include "scenario/scenario_file.h"
#include "screens/editor_level_parts.h"
#include "screens/editor_play.h"
#include "screens/editor_session.h"

namespace {

constexpr TColor kSavedColor = 0x0080E080;

TEditorLevelPage& PageOf(TGame& game) { return game.Editor->Level; }

// The level of a scenario as the editor edits it, or nothing when there is none such.
std::optional<TLevel> ScenarioLevelText(TFiles& files, const std::string& fileName, int n) {
    std::vector<std::string> levels;
    // Levels count from 1, so n = 1 reads levels[0]. The check for n < 1 must come before the
    // conversion to size_t, which would turn a negative number into a huge one.
    if (!ReadScenarioLevels(files, fileName, levels, true) || n < 1 || size_t(n) > levels.size())
        return std::nullopt;
    return ParseLevel(levels[size_t(n) - 1]);
}

// With n at 0 or less the name is a level file, and any result but orUnreadable counts as opened.
// Otherwise the level is taken out of the scenario and a new model is built around it.
bool OpenModel(TFiles& files, TEditorLevelPage& page, const std::string& fileName, int n) {
    if (n <= 0) return page.Model.Open(files, fileName) != orUnreadable;
    std::optional<TLevel> level = ScenarioLevelText(files, fileName, n);
    if (!level) return false;
    page.Model = TLevelEditor(std::move(*level));
    return true;
}

// A new item stands in the middle of the part of the field the panel leaves free.
void PlaceItem(TEditorLevelPage& page, TKeyGroup group) {
    const TEditorRect free = LevelPageLayout(page.PanelLeft).Field();
    // With the panel at the left of a field 800 wide, x would be 290 + 510 / 2 = 545.
    const int32_t x = free.X + free.W / 2, y = free.Y + free.H / 2;
    // The gesture joins the placing and the need for a hit, so one undo takes back both.
    page.Model.BeginGesture();
    const int n = group == kgTarget ? page.Model.PlaceTarget(x, y) : page.Model.PlaceMagnet(x, y);
    // A new target is one to hit: a level of targets that need no hit would end at once.
    if (n > 0 && group == kgTarget) page.Model.SetNumber("T" + std::to_string(n) + "_NEEDHIT", 1);
    page.Model.EndGesture();
    // No number above 0 means no item was placed, and the notice says why; a success clears an
    // older notice.
    page.Notice = n > 0 ? "" : Phrase(phEdAllShown);
    page.NoticeColor = kEditorWarningColor;
}

// The model's level is played as it stands, so unsaved changes are in it and no save is needed
// first.
void Play(TGame& game, TEditorLevelPage& page) {
    page.Drag = {};
    page.AddingPoint = false;
    PlayEditedLevel(game, page.Model.Level());
}

}  // namespace

bool OpenLevelPage(TGame& game, const std::string& fileName, int scenarioLevel) {
    TFiles* files = game.Files();
    if (!files) return false;
    // The new page is built aside and moved in only after the model has opened. A failure returns
    // before the current page, its changes and its history are touched.
    TEditorLevelPage opened;
    if (!OpenModel(*files, opened, fileName, scenarioLevel)) {
        game.ShowFileMessage(Text(txScenarioError), fileName);
        return false;
    }
    opened.FileName = fileName;
    opened.ScenarioLevel = scenarioLevel;
    TEditorLevelPage& page = PageOf(game);
    page = std::move(opened);
    RefreshLevelPage(game, page);
    return true;
}

void SaveLevelPage(TGame& game) {
    TEditorLevelPage& page = PageOf(game);
    TFiles* files = game.Files();
    if (!files) return;
    // A level file is written by the model itself. For a scenario's level the model hands its text
    // to the function given, which puts it in place of that level. Both ways give the same kind of
    // result, so the notices below serve both.
    const TSaveResult result =
        page.ScenarioLevel > 0 ? page.Model.SaveThrough([&](const std::string& text) {
            return ReplaceScenarioLevel(*files, page.FileName, page.ScenarioLevel, text);
        })
                               : page.Model.Save(*files, page.FileName);
    // Anything but a good save clears the old notice first, so an earlier success is not shown
    // after a failure. A failed write is told by the game's message instead.
    page.Notice = result == srSaved ? Phrase(phEdSaved) : "";
    page.NoticeColor = kSavedColor;
    if (result == srWouldNotRead) {
        page.Notice = Phrase(phEdWouldNotRead);
        page.NoticeColor = kEditorErrorColor;
    }
    if (result == srNotWritten) game.ShowFileMessage(Phrase(phEdWriteError), page.FileName);
}

// The page is replaced by an empty one, and unsaved changes go with it, so whoever calls this must
// have asked or saved before.
void LeaveLevelPage(TGame& game) {
    PageOf(game) = TEditorLevelPage{};
    game.OpenEditorFiles();
}

void SelectNextItem(TEditorLevelPage& page) {
    const TLevel& level = page.Model.Level();
    const TEditSelection s = page.Model.Selection();
    // Targets 1..10 are places 0..9 and magnets 1..10 places 10..19.
    const int at =
        s.Group == kgHeader ? -1 : (s.Group == kgTarget ? 0 : kTargetCount) + s.Number - 1;
    // Starts after the selected item and comes back to it at the last step, so a lone visible item
    // stays selected. Target 3 is place 2 and place 3 is tried next; magnet 10 is place 19 and
    // wraps to 0; with nothing selected, -1 leads to place 0. Hidden items are passed over, and if
    // none is visible the selection stays.
    for (int step = 1; step <= kTargetCount + kMagnetCount; ++step) {
        const int place = (at + step) % (kTargetCount + kMagnetCount);
        const bool target = place < kTargetCount;
        const int n = target ? place + 1 : place - kTargetCount + 1;
        if (target ? level.Targets[n].Visible : level.Magnets[n].Visible)
            return page.Model.Select({target ? kgTarget : kgMagnet, n});
    }
}

// The toolbar and the shortcuts both come here, so a tool does the same from either.
void UseLevelTool(TGame& game, TLevelTool tool) {
    TEditorLevelPage& page = PageOf(game);
    switch (tool) {
        case ltNewTarget:
            return PlaceItem(page, kgTarget);
        case ltNewMagnet:
            return PlaceItem(page, kgMagnet);
        case ltDelete:
            page.Model.RemoveItem(page.Model.Selection());
            return;
        case ltPanelSide:
            page.PanelLeft = !page.PanelLeft;
            return;
        case ltUndo:
            page.Model.Undo();
            return;
        case ltRedo:
            page.Model.Redo();
            return;
        case ltSave:
            return SaveLevelPage(game);
        case ltPlay:
            return Play(game, page);
        case ltBack:
            // With unsaved changes this only raises the question; the page is left later, by the
            // answer.
            if (page.Model.Dirty())
                page.Asking = true;
            else
                LeaveLevelPage(game);
            return;
        case kLevelToolCount:
            break;
    }
}

void DrawLevelPage(TGame& game) {
    if (!game.Draw || !game.Editor) return;
    TEditorLevelPage& page = PageOf(game);
    // Later parts cover earlier ones: the level, its marks, the hint, the panel, and the question
    // on top.
    DrawPreview(game, page);
    DrawFieldMarks(game, page);
    if (page.AddingPoint) {
        const TEditorRect free = LevelPageLayout(page.PanelLeft).Field();
        const std::string hint = Phrase(phEdClickForPoint);
        // The text stands 8 pixels inside the box on either side, hence its width plus 16.
        DrawEditorPanel(game, {free.X + 8, free.Y + 8, EditorTextWidth(game, hint) + 16, 28});
        DrawEditorText(game, free.X + 16, free.Y + 13, hint, kEditorWarningColor);
    }
    DrawLevelPanel(game, page);
    if (page.Asking) DrawLeaveQuestion(game);
}

void StepLevelPage(TGame& game) {
    if (game.Editor) StepPreview(game, PageOf(game));
}

bool LevelPageUnsaved(const TGame& game) { return game.Editor->Level.Model.Dirty(); }

bool LevelPageMayClose(TGame& game) {
    TEditorLevelPage& page = PageOf(game);
    // A second attempt to close while the question is up is let through, so the user can close the
    // window without answering.
    if (!page.Model.Dirty() || page.Asking) return true;
    // The question is drawn by this page, so the editor turns to it in case another page was
    // shown.
    game.Editor->Page = epLevel;
    page.Asking = true;
    return false;
}

void ReturnToLevelPage(TGame& game) {
    // The flag and the state are reset even without an editor, since play has ended in either
    // case.
    game.PlayingFromEditor = false;
    game.State = gsEditor;
    if (!game.Editor) return;
    game.Editor->Page = epLevel;
    TEditorLevelPage& page = PageOf(game);
    page.FramesFor.clear();  // play built the frames of its own level
    RefreshLevelPage(game, page);
}
