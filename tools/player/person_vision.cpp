/*
 * Finds known pictures in a drawn frame from its pixels alone. The constructor fills a sprite
 * finder with sights, target pictures, icons and magnets, each tagged with a kind and an index,
 * and then prepares it with the colours of the backgrounds. Look runs the finder once per frame
 * and sorts the hits by kind, each against its own share threshold. For a target it also probes
 * the pixels around the picture's foot to tell the disc's size and whether its middle ring is
 * see-through. Nothing is carried from one frame to the next.
 */
#include "person_vision.h"

#include <unordered_set>

#include "common/media_table.h"
#include "common/play_measures.h"
#include "platform/image_list.h"
#include "resources/surface_collection.h"

namespace {

enum TKind { kTargetPicture = 0, kSight = 1, kMagnet = 2, kIcon = 3 };
// The values equal the positions in the constructor's list of icon names, because the loop counter
// there becomes the sprite's index.
enum TIcon { kMagnetIcon = 0, kMirrorIcon = 1 };
constexpr float kTargetShare = 0.55f;  // crumbling targets show only part of their picture
constexpr float kSightShare = 0.9f;
constexpr float kMagnetShare = 0.8f;
constexpr int kStatusRowHeight = 90;

// Pixels below a disc's middle, by ring: the outer coloured ring and the light middle ring. The
// upper half is left out: the sight or another target is likelier to cover it there.
struct TDiscProbes {
    std::vector<std::pair<int, int>> Outer, Middle;
};

// Compares squared distances, so no roots or fractions are needed: the outer ring runs from two
// thirds of the radius to the rim, the middle ring from one third to two thirds. For r = 30 the
// outer ring takes q from 400 to 899 and the middle ring 100 to 399.
TDiscProbes ProbesFor(int r) {
    TDiscProbes all;
    // The same classes the disc art is drawn with, so every probe lies in its ring.
    for (int dy = 2; dy < r; ++dy)
        for (int dx = -r; dx < r; ++dx) {
            const int q = dx * dx + dy * dy;
            if (9 * q >= 4 * r * r && q < r * r)
                all.Outer.push_back({dx, dy});
            else if (9 * q >= r * r && 9 * q < 4 * r * r)
                all.Middle.push_back({dx, dy});
        }
    auto thin = [](std::vector<std::pair<int, int>>& v) {
        std::vector<std::pair<int, int>> kept;
        // Thins a ring evenly to a dozen probes or a few more: 100 points give stride 8 and 13
        // probes. The lower bound of 1 keeps the loop moving when there are fewer than 12 points.
        const size_t stride = std::max<size_t>(1, v.size() / 12);
        for (size_t i = 0; i < v.size(); i += stride) kept.push_back(v[i]);
        v = kept;
    };
    thin(all.Outer);
    thin(all.Middle);
    return all;
}

// The tables are built once, on the first call. The size must be 0 to 2, in the order of
// kDiscRadius.
const TDiscProbes& Probes(int size) {
    static const TDiscProbes probes[3] = {ProbesFor(kDiscRadius[0]), ProbesFor(kDiscRadius[1]),
                                          ProbesFor(kDiscRadius[2])};
    return probes[size];
}

bool RedFamily(TColor c) { return RedOf(c) == 255 && GreenOf(c) == BlueOf(c); }
// Coloured disc ink like the ink in its middle (a glint turns red into pink).
bool LikeInk(TColor c, TColor middle) { return c == middle || (RedFamily(c) && RedFamily(middle)); }
// Greys from 60 up to white.
bool Light(TColor c) { return RedOf(c) == GreenOf(c) && GreenOf(c) == BlueOf(c) && RedOf(c) >= 60; }

// The effect icons stand in a row at the bottom right; a magnet on the field may show the
// same picture.
bool InStatusRow(const TDirectDrawSurface& frame, const TSpriteHit& h) {
    return h.Top >= frame.Height() - kStatusRowHeight && 2 * h.Left >= frame.Width();
}

std::vector<TColor> ColoursOf(const TSurfaceCollection& pictures) {
    std::unordered_set<TColor> colours;
    for (int i = 0; i < pictures.Count(); ++i)
        for (TColor c : pictures.GetSurface(i).Pixels()) colours.insert(c);
    return {colours.begin(), colours.end()};
}

}  // namespace

TVision::TVision(const TDXImageList& pictures, const TSurfaceCollection& targetPictures,
                 const TSurfaceCollection (&magnetFrames)[3],
                 const TSurfaceCollection& backgrounds) {
    for (int k : {kSightPicture, kSightOnTargetPicture})
        if (pictures.Valid(k))
            Finder.Add(pictures.Items[size_t(k)].Surface,
                       pictures.Items[size_t(k)].TransparentColor, kSight, k);
    for (int i = 0; i < targetPictures.Count(); ++i) {
        const TDirectDrawSurface& p = targetPictures.GetSurface(i);
        const int footX = p.Width() / 2, footY = p.Height();
        // The disc is drawn over the bottom of the picture: only the part above it is seen.
        auto aboveDisc = [=](int x, int y) {
            // Keeps only pixels more than one pixel beyond the large disc's rim; a radius of 20
            // would need a squared distance above 441. The large disc is used for every picture,
            // so the pixels compared stay visible whatever disc is drawn.
            const int dx = x - footX, dy = y - footY;
            return dx * dx + dy * dy >
                   (kDiscRadius[kLargeDisc] + 1) * (kDiscRadius[kLargeDisc] + 1);
        };
        Finder.Add(p, clBlack, kTargetPicture, i, aboveDisc);
    }
    const char* const icons[] = {"magnet", "mirror"};
    for (int k = 0; k < 2; ++k) {
        const int item = pictures.Find(icons[k]);
        if (item >= 0)
            Finder.Add(pictures.Items[size_t(item)].Surface,
                       pictures.Items[size_t(item)].TransparentColor, kIcon, k);
    }
    // All frames of one size share an index, so a match on any of them tells the magnet's size.
    for (int size = 0; size < 3; ++size)
        for (int i = 0; i < magnetFrames[size].Count(); ++i)
            Finder.Add(magnetFrames[size].GetSurface(i), clBlack, kMagnet, size);
    Finder.Prepare(ColoursOf(backgrounds));
}

int TVision::DiscAt(const TDirectDrawSurface& frame, int x, int y, bool& ring) {
    ring = false;
    const TColor middle = frame.GetPixel(x, y);
    if (middle == clBlack) return 0;
    int core = 0;
    // Three of the four neighbours must share the middle's ink, which tolerates one stray pixel.
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        core += LikeInk(frame.GetPixel(x + dx, y + dy), middle);
    if (core < 3) return 0;
    for (int size = 0; size < 3; ++size) {
        const TDiscProbes& p = Probes(size);
        int outer = 0, light = 0, inkInMiddle = 0;
        for (auto [dx, dy] : p.Outer) outer += LikeInk(frame.GetPixel(x + dx, y + dy), middle);
        for (auto [dx, dy] : p.Middle) {
            const TColor c = frame.GetPixel(x + dx, y + dy);
            light += Light(c);
            inkInMiddle += LikeInk(c, middle);
        }
        const int n = int(p.Outer.size()), m = int(p.Middle.size());
        // Two thirds of the outer probes must show the ink: 8 of 12. Sizes are tried in the order
        // of kDiscRadius and the first that fits wins.
        if (3 * outer < 2 * n) continue;
        if (3 * light >= 2 * m) return kDiscRadius[size];
        // The middle ring is neither light nor inked, so what lies behind it shows through. With
        // 12 probes at most 2 may carry the ink; more than that rules this size out.
        if (6 * inkInMiddle <= m) {
            ring = true;
            return kDiscRadius[size];
        }
    }
    return 0;
}

TPercept TVision::Look(const TDirectDrawSurface& frame) const {
    TPercept seen;
    int black = 0, looked = 0;
    for (int y = 10; y < frame.Height() - 60; y += 23)
        for (int x = 10; x < frame.Width() - 10; x += 23, ++looked)
            black += frame.GetPixel(x, y) == clBlack;
    // Needs strictly more than half of the sampled grid to be black.
    seen.Dark = 2 * black > looked;
    // The finder gets the lowest threshold, the one for targets; the branches below ask more of
    // the other kinds, and a hit that falls short is dropped.
    for (const TSpriteHit& h : Finder.Find(frame, kTargetShare)) {
        const TSprite& s = Finder.Sprite(h.Sprite);
        if (s.Kind == kSight && h.Share >= kSightShare) {
            seen.Sights.push_back(
                {h.Left + s.Width / 2, h.Top + s.Height / 2, s.Index == kSightOnTargetPicture});
        } else if (s.Kind == kIcon && h.Share >= kSightShare && InStatusRow(frame, h)) {
            (s.Index == kMagnetIcon ? seen.MagnetIcon : seen.MirrorIcon) = true;
        } else if (s.Kind == kMagnet && h.Share >= kMagnetShare) {
            seen.Magnets.push_back({h.Left + s.Width / 2, h.Top + s.Height / 2, s.Index});
        } else if (s.Kind == kTargetPicture) {
            TSeenTarget t;
            // The same foot point as in the constructor's mask: a 32 by 40 picture found at (100,
            // 50) has its foot at (116, 90).
            t.X = h.Left + s.Width / 2;
            t.Y = h.Top + s.Height;
            t.Picture = s.Index;
            t.Radius = DiscAt(frame, t.X, t.Y, t.Ring);
            seen.Targets.push_back(t);
        }
    }
    return seen;
}
