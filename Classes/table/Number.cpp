/*
 * Draws an integer as a row of sprites cut from one strip texture. The setters store their value
 * and call drawNum(), which throws the old glyphs away and rebuilds the row from number, textAlign
 * and glyphCount. Glyph size follows from the strip's width and glyphCount, so the two must match.
 */
#include "table/Number.h"

#include <cmath>
#include <cstdlib>

#include "tiles/SeatLayout.h"

Number* Number::create(const char* imageName, int glyphCount) {
    return eng::createAndInit<Number>(imageName, glyphCount);
}

Number::~Number() { glyphSprites.clear(); }

bool Number::init(const char* image, int glyphs) {
    if (!eng::Layer::init()) return false;
    uiScale = designScale();
    imageName = image;
    number = 0;
    glyphCount = glyphs;
    // Needs uiScale, imageName and glyphCount, so it comes after they are set.
    drawNum();
    // A fade of the widget reaches every glyph.
    setCascadeOpacityEnabled(true);
    return true;
}

eng::Size Number::getNumberSize() const {
    const eng::Texture* strip = eng::TextureCache::get().addImage(imageName);
    return {float(strip->getPixelsWide()) / float(glyphCount), float(strip->getPixelsHigh())};
}

void Number::setTextAlign(int align) {
    textAlign = align;
    drawNum();
}

void Number::setNumber(int value) {
    number = value;
    drawNum();
}

void Number::drawNum() {
    for (eng::Sprite* glyph : glyphSprites) removeChild(glyph, true);
    glyphSprites.clear();

    const float s = uiScale;
    const eng::Size glyph = getNumberSize();
    const float gw = glyph.width, gh = glyph.height;
    eng::Texture* strip = eng::TextureCache::get().addImage(imageName);

    // In 64 bits: the magnitude of the most negative int does not fit in an int.
    const long long magnitude = std::llabs(static_cast<long long>(number));
    int digits = 1;
    for (long long rest = magnitude / 10; rest > 0; rest /= 10) ++digits;
    // A 12-glyph strip gives positive numbers a plus; zero takes no sign on any strip.
    const int sign = (number < 0 || (glyphCount == 12 && number > 0)) ? 1 : 0;

    // Glyphs are placed by their middle, hence the half glyph added to x0. For -25 with gw 40 and
    // s 1 the width is 3 x 40 = 120, so x0 is 20, -40 or -100 for left, centre or right.
    const int width = static_cast<int>(float(digits + sign) * gw * s);
    int x0 = 0;
    switch (textAlign) {
    case 0: x0 = static_cast<int>(gw / 2 * s); break;
    case 1: x0 = static_cast<int>(float(-width / 2) + gw / 2 * s); break;
    case 2: x0 = static_cast<int>(float(-width) + gw / 2 * s); break;
    default: break;
    }

    auto addGlyph = [&](int index, float x) {
        eng::Sprite* sprite = eng::Sprite::createWithTexture(strip, eng::Rect(float(index) * gw, 0, gw, gh));
        sprite->setScale(s);
        sprite->setPosition(x, 0);
        addChild(sprite);
        glyphSprites.pushBack(sprite);
    };

    if (number < 0) addGlyph(glyphCount == 11 ? 10 : glyphCount == 12 ? 11 : 0, float(x0));
    else if (number > 0 && glyphCount == 12) addGlyph(10, float(x0));

    // Digits come off from the left: 305 starts with divisor 100 and gives 3, 0, 5. Zero counts as
    // one digit and is drawn as 0.
    long long divisor = static_cast<long long>(std::pow(10.0, digits - 1));
    long long rest = magnitude;
    for (int k = 0; k < digits; ++k) {
        const int digit = static_cast<int>(rest / divisor);
        rest %= divisor;
        divisor /= 10;
        // Glyphs advance by 0.95 of their width, so neighbours overlap a little.
        addGlyph(digit, float(x0) + float(k + sign) * (gw - gw / 20) * s);
    }
}
