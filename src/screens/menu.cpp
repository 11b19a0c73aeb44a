// The main menu: the items of its table under the title, pulsing markers, a mouse crosshair.
#include <strings.h>

#include <string>
#include <vector>

#include "common/encoding.h"
#include "common/media_table.h"
#include "common/text_table.h"
#include "game/game.h"
#include "platform/dxdraw.h"
#include "platform/files.h"
#include "platform/image_list.h"
#include "scenario/scenario_file.h"
#include "screens/menu_table.h"
#include "screens/screen_text.h"

namespace {

constexpr int kMarkerSize = 1;                                 // the middle disc size
constexpr int32_t kMarkerSide = 2 * kDiscRadius[kMarkerSize];  // when the discs are not built
constexpr int32_t kMarkerGap = 10;                             // between the marker and the caption
constexpr int32_t kMarkerHitWidth = 27;  // the marker plus one pixel past the caption's end
constexpr int32_t kItemSpacing = 10;     // between item lines
constexpr int kPulseFrames = 40;         // one dissolve and re-form of the selected marker

}  // namespace

// Lines the items up under the left edge of the centred title picture, starting 50 pixels below
// its height; without the picture they start at (100, 50). Slots count from 1 while rows count
// from 0, and a slot beyond the table gets an empty caption and takes up no line.
void TGame::BuildMenu() {
    int32_t left = 100, top = 50;
    if (Images && Draw) {
        const int title = Images->Find("ZOP");
        if (title >= 0) {
            left = Draw->SurfaceWidth() / 2 - Images->Width(title) / 2;
            top = Images->Height(title) + 50;
        }
    }
    for (int i = 1; i <= kMenuSlots; ++i) {
        TMenuRec& item = MenuItems[i];
        item.Caption = size_t(i) <= MenuItemCount() ? MenuRow(size_t(i) - 1).Caption(*this) : "";
        if (!item.Caption.empty()) {
            item.Visible = true;
            item.X = left;
            item.Y = top;
            item.Height = GlyphHeight();
            top += item.Height + kItemSpacing;
        }
        // SelectMenuItem restarts the pulse only of a newly selected slot, so it is reset here for
        // a slot 1 that is still selected from before.
        item.PulseFrame = 0;
    }
    // Has to come after the loop: it measures the widths that MenuItemAt needs, from the captions
    // and Visible flags set above.
    SelectMenuItem(1);
}

// Leaves slot n as the only selected one. Selecting the same slot again keeps its pulse running
// but still measures the widths anew and plays the sound.
void TGame::SelectMenuItem(int n) {
    for (int i = 1; i <= kMenuSlots; ++i) {
        TMenuRec& item = MenuItems[i];
        if (i != n) {
            item.Selected = false;
        } else if (!item.Selected) {
            item.Selected = true;
            item.PulseFrame = 0;
        }
        // The width depends on the style, so it is measured again with each change of selection. A
        // caption 100 pixels wide gives 100 + 27 + 10 = 137, marker included.
        if (item.Visible)
            item.Width = TextWidth(*this, item.Caption, item.Selected ? tsShadowed : tsPlain) +
                         kMarkerHitWidth + kMarkerGap;
    }
    PlaySound(kMissSound);  // the change of item
}

void TGame::DrawMenu() {
    if (!Draw) return;
    TDirectDrawSurface& back = Draw->Surface;
    back.Fill(clBlack);
    DrawCentredPicture(*this, "ZOP", 10);

    const TSurfaceCollection& dissolving = DiscFrames[kMarkerSize][ttDissolving];
    const TSurfaceCollection& plain = DiscFrames[kMarkerSize][ttPlain];
    // The captions stay indented by the fallback size even when there are no discs to draw.
    int32_t mw = kMarkerSide, mh = kMarkerSide;
    if (dissolving.Count() > 0) {
        mw = dissolving.GetSurface(0).Width();
        mh = dissolving.GetSurface(0).Height();
    }
    for (int i = 1; i <= kMenuSlots; ++i) {
        TMenuRec& item = MenuItems[i];
        if (!item.Visible) continue;
        const int32_t markerTop = item.Y + item.Height / 2 - mh / 2;
        if (item.Selected) {
            // Counts up, then back down: pulse frames 0 to 19 show pictures 0 to 19, frame 20
            // shows 19 again and frame 39 shows 0, so the loop closes without a jump.
            const int f = item.PulseFrame < 20 ? item.PulseFrame : 39 - item.PulseFrame;
            if (dissolving.Valid(f)) back.Draw(item.X, markerTop, dissolving.GetSurface(f), true);
        } else if (plain.Count() > 0) {
            back.Draw(item.X, markerTop, plain.GetSurface(0), true);
        }
        DrawText(*this, item.Caption, item.Selected ? tsShadowed : tsPlain,
                 item.X + mw + kMarkerGap, item.Y);
    }

    // The crosshair is drawn last to lie over the items; here only the result of MenuItemAt
    // matters, not the slot number.
    int over = -1;
    const int pointer = MenuItemAt(over) ? kSightOnTargetPicture : kSightPicture;
    if (Images && Images->Valid(pointer))
        Images->Draw(pointer, back, MouseX - Images->Width(pointer) / 2,
                     MouseY - Images->Height(pointer) / 2);
}

void TGame::StepMenuPulse() {
    for (int i = 1; i <= kMenuSlots; ++i) {
        TMenuRec& item = MenuItems[i];
        if (item.Visible && item.Selected) item.PulseFrame = (item.PulseFrame + 1) % kPulseFrames;
    }
}

// Finds the visible slot under the mouse, or sets n to -1. The right and bottom edges are
// excluded, and the spacing between lines belongs to no item.
bool TGame::MenuItemAt(int& n) const {
    n = -1;
    for (int i = 1; i <= kMenuSlots; ++i) {
        const TMenuRec& item = MenuItems[i];
        if (!item.Visible) continue;
        if (item.X <= MouseX && MouseX < item.X + item.Width && item.Y <= MouseY &&
            MouseY < item.Y + item.Height) {
            n = i;
            return true;
        }
    }
    return false;
}

// The item is selected first because ActivateMenuItem takes no slot and acts on the selected one.
void TGame::MenuClick() {
    int n = -1;
    if (!MenuItemAt(n)) return;
    SelectMenuItem(n);
    ActivateMenuItem();
}

// Activation takes precedence over movement, and down is then ignored. With nothing selected,
// either kind of key just selects slot 1.
void TGame::MenuKey(bool down, bool activate) {
    int n = -1;
    for (int i = 1; i <= kMenuSlots; ++i)
        if (MenuItems[i].Selected) n = i;
    if (activate && n > 0) {
        SelectMenuItem(n);
        ActivateMenuItem();
        return;
    }
    if (n < 0) {
        SelectMenuItem(1);
        return;
    }
    // The next visible slot in the direction of the key, wrapping round the list.
    const int step = down ? 1 : -1;
    // Tries each other slot once, nearest first; if none is visible the selection stays.
    for (int k = 1; k < kMenuSlots; ++k) {
        // Adding kMenuSlots keeps the remainder from going negative. Going up from slot 1 of 10, k
        // = 1 gives (0 - 1 + 10) % 10 + 1 = 10, which is empty with nine items, and k = 2 gives
        // slot 9.
        const int i = (n - 1 + step * k + kMenuSlots) % kMenuSlots + 1;
        if (MenuItems[i].Visible) {
            SelectMenuItem(i);
            return;
        }
    }
}

void TGame::ActivateMenuItem() {
    if (State != gsMenu) return;
    int n = -1;
    for (int i = 1; i <= kMenuSlots && n < 0; ++i)
        if (MenuItems[i].Selected) n = i;
    if (n < 1 || size_t(n) > MenuItemCount()) return;
    const TMenuRow& row = MenuRow(size_t(n) - 1);
    row.Act(*this);
    // The new caption may differ in length, so the slot is selected again to measure its width;
    // its pulse runs on.
    if (row.Recaptioned) {
        MenuItems[n].Caption = row.Caption(*this);
        SelectMenuItem(n);
    }
}

void TGame::NextScenario() {
    // Every entry of the current folder named "*.lev", files and folders alike, in the order
    // the folder lists them.
    if (!Files()) return;
    const std::vector<std::string> names = Files()->List(".lev");
    if (names.empty()) return;
    // Stays 0 when the current scenario is not in the list, so the first entry is then chosen;
    // after the last entry the modulo also leads back to the first.
    size_t next = 0;
    for (size_t p = 0; p < names.size(); ++p) {
        if (strcasecmp(names[p].c_str(), ScenarioName.c_str()) == 0) {
            next = (p + 1) % names.size();
            break;
        }
    }
    // A file that cannot be a scenario is refused once with the damaged-scenario message and
    // passed over; the one after it is chosen instead.
    for (size_t tried = 0; tried < names.size(); ++tried) {
        // Goes round the whole list at most once, ending with the current scenario if it is
        // listed. When no entry will do, the scenario stays as it was.
        const std::string& name = names[(next + tried) % names.size()];
        if (ScenarioFileKind(*Files(), name) != skNoScenario) {
            SetScenario(name);
            return;
        }
        if (tried == 0) ShowFileMessage(Text(txScenarioError), name);
    }
}
