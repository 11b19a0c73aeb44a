/*
 * Generates a C++ source text that carries media files as byte arrays together with the code that
 * loads them. EmbeddedMediaSource writes one array per file and collects matching initialisers as
 * it goes. It then puts those lists into the loader template, which has to follow the arrays
 * because it refers to them by name.
 */
#include "embed.h"

#include <cstdio>

namespace {

// The bytes must not be empty, since the array takes its size from the initialiser.
void Array(std::string& out, const std::string& name, const std::string& bytes) {
    out += "const unsigned char " + name + "[] = {";
    char cell[8];
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i % 24 == 0) out += "\n   ";
        // The cast to uint8_t stops a signed char from being extended: byte 0xFF must print as
        // 255. The longest cell, a space, three digits and a comma, needs 6 of the 8 chars with
        // its terminator.
        std::snprintf(cell, sizeof cell, " %u,", unsigned(uint8_t(bytes[i])));
        out += cell;
    }
    out += "\n};\n";
}

// The text closes the unnamed namespace that EmbeddedMediaSource opens. PICTURES and SOUNDS are
// the places to fill in. A picture that fails to decode is given its specified size and still
// added, so later indexes do not shift.
constexpr const char* kLoaders = R"(
struct TBlob {
    const unsigned char* Data;
    size_t Size;
};

std::string Bytes(const TBlob& blob) {
    return std::string(reinterpret_cast<const char*>(blob.Data), blob.Size);
}

}  // namespace

void LoadEmbeddedMedia(TDXImageList& pictures, TDXWaveList& sounds) {
    const TBlob pictureFiles[kPictureCount] = {PICTURES};
    const TBlob soundFiles[kSoundCount] = {SOUNDS};
    pictures.Items.clear();
    for (int i = 0; i < kPictureCount; ++i) {
        const TPictureSpec& spec = kPictureSpecs[i];
        TPictureCollectionItem item;
        item.Name = spec.Name;
        if (!DecodeBmp(Bytes(pictureFiles[i]), item.Picture))
            item.Picture.SetSize(spec.Width, spec.Height, spec.BitCount);
        item.Transparent = spec.Transparent;
        item.TransparentColor = spec.Key;
        pictures.Items.push_back(std::move(item));
    }
    pictures.Restore();
    sounds.Items.clear();
    for (const TBlob& wave : soundFiles) sounds.Items.push_back(Bytes(wave));
}

TAboutPictures EmbeddedAboutPictures() {
    return {Bytes({kLogo, sizeof kLogo}), Bytes({kPortrait, sizeof kPortrait})};
}
)";

// Replaces the first match only, and the match is case-sensitive, so the parameter named pictures
// is not touched. A missing word makes std::string::replace throw.
std::string Replace(std::string text, const std::string& what, const std::string& with) {
    text.replace(text.find(what), what.size(), with);
    return text;
}

}  // namespace

std::string EmbeddedMediaSource(const std::vector<TArtPicture>& pictures,
                                const std::vector<std::string>& sounds, const TArtPicture& logo,
                                const TArtPicture& portrait) {
    std::string out =
        "// Made by tools/assetgen from the game's art sources; rebuilt with every build.\n"
        "#include <string>\n\n"
        "#include \"common/media_table.h\"\n"
        "#include \"platform/image_list.h\"\n"
        "#include \"platform/wave_list.h\"\n"
        "#include \"resources/embedded_media.h\"\n"
        "#include \"resources/picture_decoders.h\"\n\n"
        "namespace {\n\n";
    std::string pictureList, soundList;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const std::string name = "kPicture" + std::to_string(i);
        Array(out, name, pictures[i].Data);
        // The order, array then size, follows the fields of TBlob. Here sizeof gives the byte
        // count because the name is a true array.
        pictureList += "{" + name + ", sizeof " + name + "}, ";
    }
    for (size_t i = 0; i < sounds.size(); ++i) {
        const std::string name = "kSound" + std::to_string(i);
        Array(out, name, sounds[i]);
        soundList += "{" + name + ", sizeof " + name + "}, ";
    }
    Array(out, "kLogo", logo.Data);
    Array(out, "kPortrait", portrait.Data);
    return out + Replace(Replace(kLoaders, "PICTURES", pictureList), "SOUNDS", soundList);
}
