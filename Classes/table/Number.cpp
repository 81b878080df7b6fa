#include "table/Number.h"

Number* Number::create(const char* imageName, int glyphCount) {
    return eng::createAndInit<Number>(imageName, glyphCount);
}
Number::~Number() = default;
bool Number::init(const char* image, int glyphs) {
    if (!eng::Layer::init()) return false;
    imageName = image;
    glyphCount = glyphs;
    return true;
}
eng::Size Number::getNumberSize() const { return {}; }
void Number::setTextAlign(int align) { textAlign = align; }
void Number::setNumber(int value) { number = value; }
void Number::drawNum() {}
