/*
 * Plays the bytes as an enhanced or a placeable metafile, whichever test accepts them first, under
 * the default limits.
 */
#include <string_view>

#include "resources/metafile/metafile_players.h"
#include "resources/picture_decoders.h"

bool DecodeMetafile(const std::string& bytes, TDIB& out, std::string* error) {
    const std::string_view data(bytes);
    if (IsEmf(data)) return PlayEmf(data, out, error);
    if (IsPlaceableWmf(data)) return PlayWmf(data, out, error);
    if (error) *error = "not an enhanced or placeable Windows metafile";
    return false;
}
