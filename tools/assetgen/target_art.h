#pragma once
#include "art.h"
#include "emf.h"

// The target pictures, each drawn on black (the key) standing on its bottom-centre point: an
// object on a short wooden stick whose foot the disc covers.
namespace target_art {

// Outline colour of every target drawing: very dark, never the key.
constexpr int kInkR = 34, kInkG = 24, kInkB = 18;
void Outline(cairo_t* cr, double width = 1.4);
// A fairground stick from y = top down to the picture's foot.
void Stick(cairo_t* cr, double cx, double top, double bottom);

TDIB ClassicPost();
TDIB Duck();
TDIB Drake();
TDIB Owl();
TDIB Hare();
TDIB Fish();
TDIB Bear();
TDIB Frog();

TDIB Bottle();
TDIB Can();
TDIB RedBalloon();
TDIB ClayJug();
TDIB Bell();
TDIB Lantern();
TDIB Apple();
TDIB Mushroom();
TDIB Sunflower();
TDIB Cactus();

TVectorPicture Star();
TVectorPicture BlueBalloon();
TVectorPicture House();
TVectorPicture Pennant();

}  // namespace target_art
