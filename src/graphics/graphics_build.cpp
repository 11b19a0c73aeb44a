#include "graphics/graphics_build.h"

#include <mutex>

#include "common/media_table.h"
#include "common/text_table.h"
#include "game/game.h"
#include "graphics/font.h"
#include "platform/dib.h"
#include "platform/image_list.h"
#include "resources/graph_collection.h"

namespace {

constexpr int kNightSide = 2 * kNightRadius;
constexpr int kNoGlyph = 255;

// Reads one container through the game's files; false without them or when it cannot be read.
bool LoadContainer(TGame& g, TGraphCollection& pictures, const std::string& fileName) {
    pictures.FileName = fileName;
    TFiles* files = g.Files();
    return files && pictures.LoadFromContainer(*files);
}

// Loads one container; each picture becomes a surface of target, in container order.
bool LoadSurfaces(TGame& g, TGraphCollection& pictures, const std::string& fileName,
                  TSurfaceCollection& target) {
    if (!LoadContainer(g, pictures, fileName)) return false;
    TDXDraw* device = g.Draw;
    for (int i = 0; i < pictures.Count(); ++i) target.AddSurface(device, pictures.GetGraphic(i));
    return true;
}

// Black with a see-through (white) disc of the night radius in the middle.
TDIB MakeNightPicture() {
    TDIB night(kNightSide, kNightSide, 24);
    for (int y = 0; y < kNightSide; ++y)
        for (int x = 0; x < kNightSide; ++x) {
            const int dx = x - kNightRadius, dy = y - kNightRadius;
            if (dx * dx + dy * dy < kNightRadius * kNightRadius) night.SetPixel(x, y, clWhite);
        }
    return night;
}

// A container that cannot be read fails the build.
bool Fail(TGame& game) {
    game.LoadError = 1;
    return false;
}

}  // namespace

TGraphicsBuild::TGraphicsBuild(TGame& game)
    : FGame(game), FPictures(std::make_unique<TGraphCollection>()) {}

TGraphicsBuild::~TGraphicsBuild() = default;

bool TGraphicsBuild::Step() {
    if (!FPictures) return false;
    bool goOn = false;
    try {
        goOn = RunStep(FNext++);
    } catch (...) {  // a damaged record, an undecodable picture, no memory for a surface
        FGame.LoadError = 1;
    }
    if (!goOn) FPictures.reset();  // the build has ended: the container is freed
    return goOn;
}

bool TGraphicsBuild::RunStep(int step) {
    TGame& g = FGame;
    switch (step) {
        case 0:
            g.Backgrounds.Clear();
            g.TargetPictures.Clear();
            g.Glyphs.Clear();
            g.ShadowGlyphs.Clear();
            for (auto& glyph : g.GlyphTable) glyph = kNoGlyph;
            return true;
        case 1:
            return LoadSurfaces(g, *FPictures, Text(txBackgroundsFile), g.Backgrounds) || Fail(g);
        case 2:
            return LoadSurfaces(g, *FPictures, Text(txTargetsFile), g.TargetPictures) || Fail(g);
        case 3:
            g.BuildDiscFrames();
            return true;
        case 4:
            FPictures->Clear();
            if (!LoadContainer(g, *FPictures, Text(txFontFile))) return Fail(g);
            for (int i = 0; i < FPictures->Count(); ++i) {
                const int glyph = g.Glyphs.AddSurface(g.Draw, FPictures->GetGraphic(i));
                // The table holds bytes and 255 means "no glyph": later glyphs cannot be filed.
                if (glyph < kNoGlyph)
                    g.GlyphTable[uint8_t(GlyphCodeOf(FPictures->GetGraphicName(i)))] =
                        uint8_t(glyph);
            }
            return true;
        case 5:
            g.BuildShadowGlyphs();
            return true;
        case 6:
            if (g.Images && g.Images->Valid(kNightPicture)) {
                std::lock_guard<std::mutex> guard(g.Images->Lock);
                TPictureCollectionItem& night = g.Images->Items[kNightPicture];
                night.Picture = MakeNightPicture();
                night.Transparent = true;
                night.TransparentColor = clWhite;
            }
            return true;
        case 7:
        case 8:
        case 9:
            g.BuildMagnetFrames(step - 7);  // a size a step: the sparks cost a random draw a pixel
            return true;
        case 10:
            if (g.Images) {
                std::lock_guard<std::mutex> guard(g.Images->Lock);
                g.Images->Restore();
            }
            return false;  // the last step
        default:
            return false;
    }
}

void TGame::BuildGraphics() {
    TGraphicsBuild build(*this);
    while (build.Step()) {
    }
}
