#pragma once
#include "art.h"

// The small pictures of the window's picture list and the big ones (title, cup).
namespace icons {

TDIB Strip(bool vertical);            // positions 0 and 1
TDIB Sight(TColor line, bool crisp);  // the sight; over a target in another colour
TDIB Medal();
TDIB LightBulb(TColor key);
TDIB Hourglass(TColor key);
TDIB Cartridges();
TDIB BigTarget();
TDIB CrossShot();
TDIB Coins(TColor key);
TDIB Clock();
TDIB Magnet();
TDIB Arrow(int width, int height, int direction);  // 0 up, 1 down, 2 left, 3 right
TDIB Mirror();
TDIB Person(int width, int kind);  // 0 grown-up, 1 child, 2 super
TDIB Title();
TDIB Cup(int width, int height, TColor key);

// The face of the font files used for lettering.
cairo_font_face_t* LetteringFace();

}  // namespace icons
