// Program entry: the window titled "Zop", its creation, the message loop and its destruction.
#include <string>
#include <vector>

#include "app/form1.h"
#include "app/placeholder_media.h"
#include "platform/sdl/about_box.h"
#include "platform/sdl/sdl_host.h"

#ifdef ZOP_HAVE_ASSETS
#include "resources/embedded_media.h"
#include "resources/picture_decoders.h"
#endif

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    TSdlHost host;
    if (!host.Create("Zop", TDXDraw::kWidth, TDXDraw::kHeight)) return 1;

    TForm1 form(host, args);
    form.DXDraw.SetPresenter(&host);
    host.Events.KeyDown = [&form](uint16_t key, bool repeat) { form.FormKeyDown(key, repeat); };
    host.Events.KeyPress = [&form](uint8_t ch, bool repeat) { form.FormKeyPress(ch, repeat); };
    host.Events.MouseDown = [&form](int x, int y) { form.DXDrawMouseDown(x, y); };

#ifdef ZOP_HAVE_ASSETS
    LoadEmbeddedMedia(form.DXMainGraphics, form.DXWaveList);
    // The about box shows the program's own logo and portrait.
    TDIB logo, portrait;
    const TAboutPictures about = EmbeddedAboutPictures();
    const bool haveLogo = DecodeBmp(about.LogoBmp, logo);
    const bool havePortrait = DecodeJpeg(about.PortraitJpeg, portrait);
    host.AboutBox = [&](TSdlHost& h) {
        ShowAboutBox(h.Window(), haveLogo ? &logo : nullptr, havePortrait ? &portrait : nullptr);
    };
#else
    host.AboutBox = [](TSdlHost& h) { ShowAboutBox(h.Window(), nullptr, nullptr); };
    MakePlaceholderPictures(form.DXMainGraphics);
    MakePlaceholderSounds(form.DXWaveList);
#endif

    form.FormCreate();
    host.Show();
    form.DXDrawInitialize();
    host.Run(form.DXTimer);
    form.FormDestroy();
    return 0;
}
