/*
 * Looks pictures up by name, the first match winning, and draws them from surfaces built by
 * Restore. A changed Picture therefore shows only after Restore runs again.
 */
#include "platform/image_list.h"

int TDXImageList::Find(const std::string& name) const {
    for (int i = 0; i < Count(); ++i)
        if (Items[i].Name == name) return i;
    return -1;
}

void TDXImageList::Restore() {
    for (auto& item : Items) {
        item.Surface.LoadFromDIB(item.Picture);
        item.Surface.TransparentColor = item.TransparentColor;
    }
}

void TDXImageList::Draw(int k, TDirectDrawSurface& target, int x, int y) const {
    if (!Valid(k)) return;
    target.Draw(x, y, Items[k].Surface, Items[k].Transparent);
}
