#pragma once
#include <string>
#include <vector>

#include "platform/dxdraw.h"

// A default font stand-in of fixed extent that records what it was asked to write and marks
// the text's box in its colour, so a test knows exactly where the text went.
class TRecordingText : public TTextRenderer {
public:
    TRecordingText(int width, int height) : FWidth(width), FHeight(height) {}

    struct TCall {
        int X, Y;
        std::string Text;
        TColor Color;
    };

    void TextOut(TDirectDrawSurface& target, int x, int y, const std::string& text,
                 TColor color) override {
        Calls->push_back({x, y, text, color});
        target.FillRect(x, y, x + FWidth, y + FHeight, color);
    }
    void TextExtent(const std::string&, int& width, int& height) override {
        width = FWidth;
        height = FHeight;
    }

    std::vector<TCall>* Calls = &FOwnCalls;

private:
    int FWidth, FHeight;
    std::vector<TCall> FOwnCalls;
};
