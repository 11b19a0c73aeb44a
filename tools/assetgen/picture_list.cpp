// The window's picture list: 25 pictures in position order, with the tabled sizes, depths and
// key colours.
#include <stdexcept>

#include "common/media_table.h"
#include "file_formats.h"
#include "icons.h"
#include "pictures.h"

namespace {

// The case number is the position in the list, so the cases must follow the order of
// kPictureSpecs. MakePictureList notices two swapped cases by size only when their sizes differ.
TDIB DrawListPicture(int position) {
    using namespace icons;
    switch (position) {
        case 0:
            return Strip(false);
        case 1:
            return Strip(true);
        case 2:
            return Sight(RGB(210, 242, 255), true);
        case 3:
            return Sight(RGB(255, 220, 50), false);
        case 4:
            return Medal();
        case 5:
            return TDIB(240, 240);  // the night mask is drawn by the game at start-up
        case 6:
            return LightBulb(kBonusKey);
        case 7:
            return Hourglass(kBonusKey);
        case 8:
            return Cartridges();
        case 9:
            return BigTarget();
        case 10:
            return CrossShot();
        case 11:
            return Coins(kBonusKey);
        case 12:
            return Title();
        case 13:
            return Clock();
        case 14:
            return Person(28, 1);
        case 15:
            return Magnet();
        case 16:
            return Arrow(16, 32, 0);
        case 17:
            return Arrow(16, 32, 1);
        case 18:
            return Arrow(32, 16, 2);
        case 19:
            return Arrow(32, 16, 3);
        case 20:
            return Mirror();
        case 21:
            return Cup(200, 180, clBlack);
        case 22:
            return Cup(21, 32, kCupKey);
        case 23:
            return Person(25, 0);
        case 24:
            return Person(21, 2);
    }
    // Reached only for a position outside 0 to 24, for example 25 once kPictureCount grows to 26
    // without a new case.
    throw std::logic_error("no such picture-list position");
}

}  // namespace

std::vector<TArtPicture> MakePictureList() {
    std::vector<TArtPicture> list;
    for (int i = 0; i < kPictureCount; ++i) {
        const TPictureSpec& spec = kPictureSpecs[i];
        TArtPicture p;
        p.Name = spec.Name;
        p.Picture = DrawListPicture(i);
        // The drawing functions and the table state the size separately. A mismatch throws, which
        // ends the whole run, as main catches it and returns 1.
        if (p.Picture.Width() != spec.Width || p.Picture.Height() != spec.Height)
            throw std::logic_error("picture-list picture of the wrong size: " + std::to_string(i));
        if (spec.BitCount == 8) {
            if (!Bmp8(p.Picture, p.Data))
                throw std::logic_error("too many colours for an 8-bit picture");
            // Done after Bmp8 has made the file bytes from the picture as drawn, so that the
            // picture's own depth then agrees with its 8-bit file.
            p.Picture.SetBitCount(8);
        } else {
            p.Data = Bmp24(p.Picture);
        }
        // Kind keeps its default of 1, BMP, which fits the files from both branches.
        list.push_back(std::move(p));
    }
    return list;
}
