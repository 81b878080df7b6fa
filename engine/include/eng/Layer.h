#pragma once
#include "eng/Node.h"

namespace eng {

// A full-frame node: content size is the frame, anchor the centre, and its content's origin sits
// at its position (the anchor only centres scale and rotation).
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
};

// A layer filled with one colour at the node's colour and opacity.
class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(Color4B color);
    static LayerColor* create(Color4B color, float width, float height);
    bool init() override;
    virtual bool initWithColor(Color4B color);
    virtual bool initWithColor(Color4B color, float width, float height);
    void draw(Renderer& renderer, const Affine& transform) override;
};

// The root of what the director shows.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
};

}  // namespace eng
