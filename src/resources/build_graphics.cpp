#include <mutex>

#include "common/media_table.h"
#include "common/text_table.h"
#include "game/game.h"
#include "platform/dib.h"
#include "platform/image_list.h"
#include "resources/font.h"
#include "resources/graph_collection.h"

namespace {

constexpr int kNightSide = 240;
constexpr int kNightRadius = 120;
constexpr int kNoGlyph = 255;

// Loads one container; each picture becomes a surface of target, in container order.
bool LoadSurfaces(TGraphCollection& pictures, const std::string& fileName, TDXDraw* device,
                  TSurfaceCollection& target) {
    pictures.FileName = fileName;
    if (!pictures.LoadFromContainer()) return false;
    for (int i = 0; i < pictures.Count(); ++i) target.AddSurface(device, pictures.GetGraphic(i));
    return true;
}

// Black with a see-through (white) disc of radius 120 in the middle.
TDIB MakeNightPicture() {
    TDIB night(kNightSide, kNightSide, 24);
    for (int y = 0; y < kNightSide; ++y)
        for (int x = 0; x < kNightSide; ++x) {
            const int dx = x - kNightRadius, dy = y - kNightRadius;
            if (dx * dx + dy * dy < kNightRadius * kNightRadius) night.SetPixel(x, y, clWhite);
        }
    return night;
}

}  // namespace

void TGame::BuildGraphics() {
    Backgrounds.Clear();
    TargetPictures.Clear();
    Glyphs.Clear();
    ShadowGlyphs.Clear();
    for (auto& g : GlyphTable) g = kNoGlyph;

    TGraphCollection pictures;
    try {
        if (!LoadSurfaces(pictures, Text(0), Draw, Backgrounds) ||
            !LoadSurfaces(pictures, Text(3), Draw, TargetPictures)) {
            LoadError = 1;
            return;
        }
        BuildDiscFrames();

        pictures.Clear();
        pictures.FileName = Text(4);
        if (!pictures.LoadFromContainer()) {
            LoadError = 1;
            return;
        }
        for (int i = 0; i < pictures.Count(); ++i) {
            const int g = Glyphs.AddSurface(Draw, pictures.GetGraphic(i));
            // The table holds bytes and 255 means "no glyph": later glyphs cannot be filed.
            if (g < kNoGlyph)
                GlyphTable[uint8_t(GlyphCodeOf(pictures.GetGraphicName(i)))] = uint8_t(g);
        }
        BuildShadowGlyphs();

        if (Images && Images->Valid(kNightPicture)) {
            std::lock_guard<std::mutex> guard(Images->Lock);
            TPictureCollectionItem& night = Images->Items[kNightPicture];
            night.Picture = MakeNightPicture();
            night.Transparent = true;
            night.TransparentColor = clWhite;
        }
        BuildMagnetFrames();
        if (Images) {
            std::lock_guard<std::mutex> guard(Images->Lock);
            Images->Restore();
        }
    } catch (...) {  // a damaged record, an undecodable picture, no memory for a surface
        LoadError = 1;
    }
}
