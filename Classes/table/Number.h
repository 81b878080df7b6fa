#pragma once
#include <string>

#include "eng/Engine.h"

// A signed integer drawn with glyphs cut from one strip picture of 10, 11 or 12 glyphs (the
// digits, then a minus, or a plus and a minus). The widget's origin is its anchor: the left edge
// of the first glyph, the middle of the nominal width, or its right end.
class Number : public eng::Layer {
public:
    static Number* create(const char* imageName, int glyphCount);
    ~Number() override;
    bool init(const char* imageName, int glyphCount);

    // One glyph's size in picture units.
    eng::Size getNumberSize() const;
    void setTextAlign(int align);  // 0 left, 1 centre, 2 right
    void setNumber(int value);
    void drawNum();

    int number = 0;
    int glyphCount = 0;
    std::string imageName;
    float uiScale = 0;
    eng::RefVector<eng::Sprite> glyphSprites;  // sign first, then the digits
    int textAlign = 0;
};
