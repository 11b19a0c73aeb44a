/*
 * Shows the about box by packing its texts into one JSON object and its two pictures into RGBA
 * byte arrays, then passing them all to the page in a single call. Texts fetched from the program
 * go through the JSON helper, which turns cp1251 into UTF-8 and escapes it; the fixed captions are
 * plain ASCII and go in directly. A missing picture travels as a null pointer with zero sizes.
 */
#include "platform/web/browser/about_page.h"

#include <cstdio>
#include <string>
#include <vector>

#include "common/text_table.h"
#include "platform/dib.h"
#include "platform/encoding.h"
#include "platform/web/browser/page.h"
#include "screens/about_layout.h"

namespace {

// A JSON string of a cp1251 text.
std::string Json(const std::string& cp1251) {
    std::string out = "\"";
    // Conversion comes before escaping, so the loop sees UTF-8 bytes; those of 0x80 and above pass
    // through unchanged.
    for (char c : Cp1251ToUtf8(cp1251)) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (uint8_t(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(uint8_t(c)));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::vector<uint8_t> Rgba(const TDIB* picture) {
    std::vector<uint8_t> out;
    if (!picture) return out;
    out.reserve(picture->Pixels().size() * 4);
    for (TColor p : picture->Pixels()) {
        out.push_back(RedOf(p));
        out.push_back(GreenOf(p));
        out.push_back(BlueOf(p));
        out.push_back(255);
    }
    return out;
}

}  // namespace

void ShowAboutPage(const TDIB* logo, const TDIB* portrait) {
    const std::string texts =
        "{\"caption\":" + Json(AboutCaption()) + ",\"title\":" + Json(AboutTitle()) +
        ",\"version\":" + Json(AboutVersionText()) + ",\"web\":" + Json(WebAddress()) +
        ",\"authorCaption\":" + Json(Text(39)) + ",\"author\":" + Json(Text(40)) +
        ",\"mailCaption\":\"E-mail:\"" + ",\"mail\":" + Json(Text(37)) +
        ",\"mailLink\":" + Json(MailAddress()) +
        ",\"messengerCaption\":\"ICQ:\",\"messenger\":" + Json(AboutMessenger()) +
        ",\"ok\":\"Ok\"}";
    // Kept in named locals so that the pointers taken below stay valid throughout the call.
    const std::vector<uint8_t> logoRgba = Rgba(logo), portraitRgba = Rgba(portrait);
    zop_page_about(texts.c_str(), logo ? logoRgba.data() : nullptr, logo ? logo->Width() : 0,
                   logo ? logo->Height() : 0, portrait ? portraitRgba.data() : nullptr,
                   portrait ? portrait->Width() : 0, portrait ? portrait->Height() : 0);
}
