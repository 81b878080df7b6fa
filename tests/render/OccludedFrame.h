#pragma once
// Pictures and a scene for the opaque-rectangle tests: a frame in which a panel with an opaque
// rectangle lies over tiles, partly covering some, as the help sheet lies over a hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "eng/Engine.h"
#include "render/TestPictures.h"

namespace occludedframe {

using namespace eng;

// A card of w x h in a colour: a transparent edge of 3, a translucent band of 3, opaque noise
// about the colour within, so (6, 6, w - 12, h - 12) is its opaque rectangle.
inline testpics::PixelFn card(int w, int h, int salt, uint32_t colour) {
    return [=](int x, int y) {
        const int edge = std::min({x, y, w - 1 - x, h - 1 - y});
        const uint32_t alpha = edge < 3 ? 0 : edge < 6 ? 0x60 + 0x20 * uint32_t(edge) : 0xFF;
        return alpha << 24 | (colour & 0xC0C0C0) | (testpics::noise(x, y, salt) & 0x3F3F3F);
    };
}

inline constexpr int kW = 800, kH = 600;

inline void writeFramePictures(const testpics::TempDir& assets) {
    // A floor scaled to the frame (a large scaled copy), a card drawn slightly larger than its
    // picture over a dimmed table, as the help sheet lies over a hand.
    ASSERT_TRUE(testpics::writePNG(assets.file("floor.png"), 640, 480,
                                   [](int x, int y) { return 0xFF000000u | testpics::noise(x, y, 2); }));
    ASSERT_TRUE(testpics::writePNG(assets.file("panel.png"), 700, 500, card(700, 500, 3, 0xE0C890)));
    ASSERT_TRUE(testpics::writePNG(assets.file("tile.png"), 40, 56, card(40, 56, 4, 0x4080FF)));
}

// Tiles under the panel, across its edge and outside it, a dimming layer, the panel, and a tile
// on the panel.
inline Sprite* buildFrame(Scene* scene) {
    Sprite* floor = Sprite::create("floor.png");
    floor->setAnchorPoint({0, 0});
    floor->setScale(kW / 640.0f, kH / 480.0f);
    scene->addChild(floor);
    for (Vec2 at : {Vec2{400, 300}, Vec2{80, 300}, Vec2{60, 560}, Vec2{400, 55}, Vec2{730, 150}}) {
        Sprite* tile = Sprite::create("tile.png");
        tile->setPosition(at);
        tile->setScale(1.3f);
        scene->addChild(tile);
    }
    scene->addChild(LayerColor::create(Color4B{0, 0, 0, 125}, kW, kH));
    Sprite* panel = Sprite::create("panel.png");
    panel->setPosition(kW / 2.0f, kH / 2.0f);
    panel->setScale(1.004f);
    panel->setOpaqueRect(Rect(6, 6, 688, 488));
    scene->addChild(panel);
    Sprite* onTop = Sprite::create("tile.png");
    onTop->setPosition(300, 300);
    scene->addChild(onTop);
    return panel;
}

}  // namespace occludedframe
