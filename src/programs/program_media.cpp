#include "programs/program_media.h"

#include "app/form1.h"
#include "app/placeholder_media.h"

#ifdef ZOP_HAVE_ASSETS
#include "resources/embedded_media.h"
#include "resources/picture_decoders.h"
#endif

void LoadProgramMedia(TForm1& form) {
#ifdef ZOP_HAVE_ASSETS
    LoadEmbeddedMedia(form.DXMainGraphics, form.DXWaveList);
    // A picture that does not decode stays empty, and the about box draws its stand-in.
    const TAboutPictures about = EmbeddedAboutPictures();
    DecodeBmp(about.LogoBmp, form.Dialogs.AboutLogo);
    DecodeJpeg(about.PortraitJpeg, form.Dialogs.AboutPortrait);
#else
    MakePlaceholderPictures(form.DXMainGraphics);
    MakePlaceholderSounds(form.DXWaveList);
#endif
}
