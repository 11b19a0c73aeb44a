#include "backends/web/browser/about_page.h"

#include <cstdio>
#include <string>
#include <vector>

#include "backends/web/browser/page.h"
#include "common/encoding.h"
#include "common/text_table.h"
#include "platform/dib.h"
#include "screens/about_layout.h"

namespace {

// A JSON string of a cp1251 text.
std::string Json(const std::string& cp1251) {
    std::string out = "\"";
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

std::string Colour(TColor c) {
    char text[16];
    std::snprintf(text, sizeof text, "\"#%06x\"", unsigned(c & 0xFFFFFF));
    return text;
}

// One part of the box: its kind, its place and what the page needs to show it.
std::string Part(const char* kind, const TAboutRect& r, const std::string& more = "") {
    return "{\"kind\":\"" + std::string(kind) + "\",\"x\":" + std::to_string(r.X) +
           ",\"y\":" + std::to_string(r.Y) + ",\"w\":" + std::to_string(r.W) +
           ",\"h\":" + std::to_string(r.H) + more + "}";
}

std::string Label(const TAboutRect& r, const std::string& cp1251, TColor colour, int size,
                  TAboutAlign align, const std::string& style = "") {
    return Part("label", r,
                ",\"text\":" + Json(cp1251) + ",\"colour\":" + Colour(colour) +
                    ",\"size\":" + std::to_string(size) + ",\"align\":\"" +
                    (align == aaRight ? "right" : "left") + "\"" + style);
}

std::string Link(const TAboutRect& r, const std::string& cp1251, const std::string& href,
                 TColor colour, TAboutAlign align) {
    return Label(r, cp1251, colour, kAboutTextSize, align,
                 ",\"href\":" + Json(href) + ",\"hot\":" + Colour(kLinkHotColor));
}

std::vector<uint8_t> Rgba(const TDIB& picture) {
    std::vector<uint8_t> out;
    out.reserve(picture.Pixels().size() * 4);
    for (TColor p : picture.Pixels()) {
        out.push_back(RedOf(p));
        out.push_back(GreenOf(p));
        out.push_back(BlueOf(p));
        out.push_back(255);
    }
    return out;
}

// The box's parts in the desktop's layout, back to front.
std::string Layout() {
    const TAboutHover cold;  // links start in their resting colours
    const std::vector<std::string> parts = {
        Part("panel", kPanel1),
        Part("picture", kLogo, ",\"name\":\"logo\""),
        Part("bevel", kLogoBevel),
        Label(kTitleLabel, AboutTitle(), clBlack, kAboutTitleSize, aaRight),
        Label(kVersionLabel, AboutVersionText(), kNavy, kAboutTextSize, aaRight, ",\"bold\":true"),
        Link(kHttpLabel, WebAddress(), WebAddress(), cold.HttpColor(), aaRight),
        Part("panel", kPanel2),
        Part("picture", kPortrait, ",\"name\":\"portrait\""),
        Label(kAuthorCaption, Text(39), clBlack, kAboutTextSize, aaLeft),
        Label(kAuthorName, Text(40), clBlack, kAboutAuthorSize, aaLeft, ",\"wrap\":true"),
        Label(kEMailCaption, "E-mail:", clBlack, kAboutTextSize, aaRight),
        Link(kEMailLabel, Text(37), MailAddress(), cold.EMailColor(), aaLeft),
        Label(kMessengerCaption, "ICQ:", clBlack, kAboutTextSize, aaRight),
        Label(kMessengerLabel, AboutMessenger(), kNavy, kAboutTextSize, aaLeft),
        Part("button", kOkButton, ",\"text\":\"Ok\",\"size\":" + std::to_string(kAboutTextSize)),
    };
    std::string json = "{\"caption\":" + Json(AboutCaption()) +
                       ",\"width\":" + std::to_string(kAboutWidth) +
                       ",\"height\":" + std::to_string(kAboutHeight) + ",\"parts\":[";
    for (size_t i = 0; i < parts.size(); ++i) json += (i ? "," : "") + parts[i];
    return json + "]}";
}

}  // namespace

void ShowAboutPage(const TDIB& logo, const TDIB& portrait, int id) {
    const TDIB& shownLogo = logo.Empty() ? MakeAboutLogo() : logo;
    const TDIB& shownPortrait = portrait.Empty() ? MakePortraitPlaceholder() : portrait;
    const std::vector<uint8_t> logoRgba = Rgba(shownLogo), portraitRgba = Rgba(shownPortrait);
    zop_page_about(Layout().c_str(), logoRgba.data(), shownLogo.Width(), shownLogo.Height(),
                   portraitRgba.data(), shownPortrait.Width(), shownPortrait.Height(), id);
}
