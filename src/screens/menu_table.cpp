// The main menu's items: one row each, in the order they are shown.
#include "screens/menu_table.h"

#include <iterator>

#include "common/encoding.h"
#include "common/text_table.h"
#include "game/game.h"
#include "platform/dialogs.h"
#include "platform/format.h"
#include "screens/menu_item.h"

namespace {

// The default covers dfNormal and any value outside the enumeration.
std::string DifficultyName(TDifficulty d) {
    switch (d) {
        case dfChildren:
            return Text(txChildren);
        case dfSuper:
            return Text(txSuper);
        default:
            return Text(txNormal);
    }
}

// Cycles normal, super, children and back to normal.
TDifficulty NextDifficulty(TDifficulty d) {
    switch (d) {
        case dfNormal:
            return dfSuper;
        case dfSuper:
            return dfChildren;
        default:
            return dfNormal;
    }
}

// Goes up in steps of 20 and from 100 back to 20. Values from 81 to 99 go straight to 100 so that
// a step cannot overshoot: 60 gives 80, but 85 gives 100 and not 105.
uint8_t NextBrightness(uint8_t b) {
    if (b >= 100) return 20;
    if (b > 80) return 100;
    return uint8_t(b + 20);
}

// The bitmap font draws cp1251; file names on disk are UTF-8.
std::string ScenarioCaption(const TGame& game) {
    return Text(txScenarioItem) + Utf8ToCp1251(game.ScenarioName);
}

void StartNewGame(TGame& game) {
    if (!game.NewGame(game.ScenarioName))
        game.ShowFileMessage(Text(txScenarioError), game.ScenarioName);
}

// The row order is the slot order on screen. Recaptioned is true for the rows whose action changes
// what their own caption shows: scenario, difficulty and brightness. The lambdas capture nothing,
// which lets them convert to the plain function pointers of TMenuRow.
const TMenuRow kMenu[] = {
    {maNewGame, [](const TGame&) { return Text(txNewGame); }, StartNewGame, false},
    {maHelp, [](const TGame&) { return Phrase(phMenuHelp); }, [](TGame& g) { g.OpenHelp(); },
     false},
    {maScenario, ScenarioCaption, [](TGame& g) { g.NextScenario(); }, true},
    {maDifficulty,
     [](const TGame& g) { return Text(txDifficultyItem) + DifficultyName(g.Difficulty); },
     [](TGame& g) { g.Difficulty = NextDifficulty(g.Difficulty); }, true},
    {maBrightness,
     [](const TGame& g) {
         return FormatText("%s%d%%", {Text(txBrightnessItem), int64_t(g.Brightness)});
     },
     [](TGame& g) { g.SetBrightness(NextBrightness(g.Brightness)); }, true},
    {maRecords, [](const TGame&) { return Text(txRecords); }, [](TGame& g) { g.State = gsRecords; },
     false},
    {maEditor, [](const TGame&) { return Phrase(phMenuEditor); },
     [](TGame& g) { g.OpenEditorFiles(); }, false},
    {maAbout, [](const TGame&) { return Text(txAbout); },
     [](TGame& g) {
         if (g.Dialogs) g.Dialogs->ShowAboutBox();
     },
     false},
    {maQuit, [](const TGame&) { return Text(txQuit); }, [](TGame& g) { g.State = gsQuit; }, false},
};

// BuildMenu fills only kMenuSlots slots, so a row beyond them would never be shown.
static_assert(std::size(kMenu) <= kMenuSlots, "the menu has room for kMenuSlots items");

}  // namespace

size_t MenuItemCount() { return std::size(kMenu); }

// An index past the end gives the first row, New game, so callers compare with MenuItemCount
// before they use the row.
const TMenuRow& MenuRow(size_t index) { return kMenu[index < std::size(kMenu) ? index : 0]; }

// Turns a row index into a slot number: maScenario is in row 2, so it gives 3. Slots start at 1,
// which leaves 0 free to mean none.
int MenuSlot(TMenuAction action) {
    for (size_t i = 0; i < std::size(kMenu); ++i)
        if (kMenu[i].Action == action) return int(i) + 1;
    return 0;
}
