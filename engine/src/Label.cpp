/*
 * A node that shows text through a texture it makes as late as possible. Setters pass their new
 * values to restyle; layoutIfNeeded then measures the text once while dirty_ is set, and draw
 * renders the texture when the label is first seen. getContentSize, visit and draw each settle the
 * layout first, so a run of setter calls costs one measurement.
 */
#include "eng/Label.h"

#include "backend/Backend.h"
#include "backend/FontResolver.h"
#include "eng/Renderer.h"
#include "eng/Sprite.h"

namespace eng {

namespace {
Label* createLabel(const std::string& text, const std::string& font, float fontSize, Size dimensions,
                   TextHAlignment h, TextVAlignment v) {
    Label* label = Label::create();
    if (!label) return nullptr;
    label->setFont(font, fontSize);
    label->setDimensions(dimensions.width, dimensions.height);
    label->setAlignment(h, v);
    label->setString(text);
    return label;
}
}  // namespace

Label* Label::create() { return createAndInit<Label>(); }

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize, Size dimensions,
                            TextHAlignment h, TextVAlignment v) {
    return createLabel(text, fontFile, fontSize, dimensions, h, v);
}

// System names and file names go through the same resolver.
Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   Size dimensions, TextHAlignment h, TextVAlignment v) {
    return createLabel(text, fontName, fontSize, dimensions, h, v);
}

// The label holds one reference to its texture, taken in draw.
Label::~Label() { safeRelease(rendered_); }

bool Label::init() {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void Label::setString(const std::string& text) { restyle(text_, text); }

void Label::setFont(const std::string& fontFile, float fontSize) {
    restyle(fontFile_, fontFile);
    restyle(fontSize_, fontSize);
}

void Label::setTextColor(Color4B c) { restyle(textColor_, c); }

void Label::enableOutline(Color4B c, int width) {
    restyle(outlineColor_, c);
    restyle(outlineWidth_, width);
}

void Label::disableEffects() { restyle(outlineWidth_, 0); }

void Label::setAlignment(TextHAlignment h) { restyle(hAlign_, h); }

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    restyle(hAlign_, h);
    restyle(vAlign_, v);
}

void Label::setDimensions(float width, float height) { restyle(dimensions_, Size(width, height)); }

void Label::setMaxLineWidth(float width) { restyle(maxLineWidth_, width); }

void Label::setLineSpacing(float pixels) { restyle(lineSpacing_, pixels); }

TextStyle Label::style() const {
    TextStyle style;
    style.fontPath = resolveFontPath(fontFile_);
    style.fallbackFontPaths = fallbackFontPaths(fontFile_);
    style.fontSize = fontSize_;
    style.color = textColor_;
    style.outlineColor = outlineColor_;
    style.outlineWidth = outlineWidth_;
    style.hAlign = static_cast<int>(hAlign_);
    // A box width wins over the maximum line width: 200 and 300 wrap at 200, while 0 and 300 wrap
    // at 300.
    style.wrapWidth = dimensions_.width > 0 ? dimensions_.width : maxLineWidth_;
    style.lineSpacing = lineSpacing_;
    return style;
}

// Laying out only measures: the text is rendered when it is first drawn, so a label that is
// never on screen never costs its texture.
void Label::layoutIfNeeded() const {
    if (!dirty_) return;
    dirty_ = false;
    // The old texture shows the old text or style, so it is dropped here and draw makes a new one.
    safeRelease(rendered_);
    textSize_ = Size();
    Backend* backend = Backend::current();
    // A failed measurement is stored as an empty size, which makes draw skip the label.
    if (backend && !text_.empty() && !backend->measureText(text_, style(), textSize_)) textSize_ = Size();
    Size size = textSize_;
    // A dimension of 0 follows the text: text of 80x20 in dimensions (200, 0) makes the node
    // 200x20. textSize_ keeps the measured size, which draw needs to place the text within the
    // box.
    if (dimensions_.width > 0) size.width = dimensions_.width;
    if (dimensions_.height > 0) size.height = dimensions_.height;
    // The node's content size follows the text; layout is logically part of reading it.
    const_cast<Label*>(this)->Node::setContentSize(size);
}

Size Label::getContentSize() const {
    layoutIfNeeded();
    return Node::getContentSize();
}

void Label::visit(Renderer& renderer, const Affine& parentTransform) {
    // Node::visit builds the transform from the anchor in points before it calls draw, so the size
    // must be settled by now.
    layoutIfNeeded();
    Node::visit(renderer, parentTransform);
}

void Label::draw(Renderer& renderer, const Affine& transform) {
    layoutIfNeeded();
    const uint8_t opacity = getDisplayedOpacity();
    if (opacity == 0 || textSize_.width <= 0 || textSize_.height <= 0) return;
    const Size box = Node::getContentSize();
    const float w = textSize_.width, h = textSize_.height;
    // The text sits at the top, middle or bottom of a box taller than it.
    float y = box.height - h;
    if (vAlign_ == TextVAlignment::Center) y = (box.height - h) / 2;
    if (vAlign_ == TextVAlignment::Bottom) y = 0;
    // Tested before rendering, so a label outside the visible area makes no texture.
    if (renderer.hides((transform * Affine::translation(0, y)).boundsOf(Size(w, h)))) return;
    if (!rendered_) {
        Backend* backend = Backend::current();
        if (backend) rendered_ = backend->renderText(text_, style());
        // Kept beyond this frame, so the label needs its own reference. If rendering failed,
        // rendered_ stays null and the next draw tries again.
        safeRetain(rendered_);
        if (!rendered_) return;
    }
    // The text colour is already in the texture through style(); the node's displayed colour and
    // opacity tint it on top.
    const Color3B c = getDisplayedColor();
    renderer.drawRect(rendered_, transform, Rect(0, y, w, h), {c.r, c.g, c.b, opacity});
}

}  // namespace eng
