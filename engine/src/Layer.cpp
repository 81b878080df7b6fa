/*
 * Provides nodes that fill the design area: plain layers, layers of one colour, and scenes. Their
 * size is read from the Director during init and not updated here afterwards, so the view and its
 * design resolution need to be set before they are created.
 */
#include "eng/Layer.h"

#include "eng/Director.h"
#include "eng/Renderer.h"

namespace eng {

namespace {
// Layers and scenes cover the frame, with their content's origin at their position.
void coverFrame(Node& node) {
    // Without a view the Director reports a size of 0 by 0, and the node gets that size.
    node.setContentSize(Director::get().getWinSize());
    node.setAnchorPoint({0.5f, 0.5f});
    node.setIgnoreAnchorPointForPosition(true);
}
}  // namespace

Layer* Layer::create() { return createAndInit<Layer>(); }

bool Layer::init() {
    if (!Node::init()) return false;
    coverFrame(*this);
    return true;
}

LayerColor* LayerColor::create() { return createAndInit<LayerColor>(); }

LayerColor* LayerColor::create(Color4B color) {
    return createAndInitWith<LayerColor>([&](LayerColor& l) { return l.initWithColor(color); });
}

LayerColor* LayerColor::create(Color4B color, float width, float height) {
    return createAndInitWith<LayerColor>([&](LayerColor& l) { return l.initWithColor(color, width, height); });
}

// The default colour has zero alpha, so nothing is drawn until the opacity is raised.
bool LayerColor::init() { return initWithColor(Color4B{0, 0, 0, 0}); }

bool LayerColor::initWithColor(Color4B color) {
    const Size win = Director::get().getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(Color4B color, float width, float height) {
    // The base init sets the size to the full design area, so it must run before the requested
    // size is applied.
    if (!Layer::init()) return false;
    setContentSize({width, height});
    // The fill lives in the node's own colour and opacity, so tints and fades act on it directly
    // and draw needs no separate field.
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(Renderer& renderer, const Affine& transform) {
    const uint8_t opacity = getDisplayedOpacity();
    if (opacity == 0) return;
    const Size size = getContentSize();
    const Color3B c = getDisplayedColor();
    renderer.drawRect(nullptr, transform, Rect(0, 0, size.width, size.height), {c.r, c.g, c.b, opacity});
}

Scene* Scene::create() { return createAndInit<Scene>(); }

bool Scene::init() {
    if (!Node::init()) return false;
    coverFrame(*this);
    return true;
}

}  // namespace eng
