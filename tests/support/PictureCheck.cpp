/*
 * Checks by pixels and by boxes that nodes can really be seen. notShown renders the frame with the
 * nodes and again without them, and reports each node whose box hardly changes; beyondFrame
 * compares a box with the frame's edges. Both return messages, and an empty list means success.
 */
#include "support/PictureCheck.h"

#include <algorithm>
#include <cmath>

#include "support/ScreenRect.h"

namespace picture {
namespace {

// A node's box: its shown children's (a tile's body and face, a button's image), or its own
// content when it has none.
eng::Rect boxOf(const eng::Node* node) {
    const eng::Rect children = screen::rectOfChildren(node);
    return children.size.width > 0 && children.size.height > 0 ? children : screen::rectOf(node);
}

bool same(const eng::Headless::Pixel& a, const eng::Headless::Pixel& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

std::vector<std::string> notShown(eng::Headless& frame, eng::Size frameSize, const std::vector<eng::Node*>& nodes) {
    struct Box {
        int x0, y0, x1, y1;
        std::vector<eng::Headless::Pixel> drawn;
    };
    std::vector<Box> boxes;
    std::vector<std::string> failures;
    frame.render();
    for (const eng::Node* node : nodes) {
        const eng::Rect r = boxOf(node);
        // Rounded inwards and clipped to the frame, so only whole pixels inside the box count:
        // 10.2 to 19.8 gives 10 up to, not including, 19, shifted to start at 11.
        Box b{std::max(0, int(std::ceil(r.minX()))), std::max(0, int(std::ceil(r.minY()))),
              std::min(int(frameSize.width), int(std::floor(r.maxX()))),
              std::min(int(frameSize.height), int(std::floor(r.maxY()))), {}};
        for (int y = b.y0; y < b.y1; ++y)
            for (int x = b.x0; x < b.x1; ++x) b.drawn.push_back(frame.pixelAt(x, y));
        boxes.push_back(std::move(b));
    }
    // All nodes are hidden together for one second render, and their old visibility is kept for
    // the end.
    std::vector<bool> wasVisible;
    for (eng::Node* node : nodes) {
        wasVisible.push_back(node->isVisible());
        node->setVisible(false);
    }
    frame.render();
    for (size_t k = 0; k < nodes.size(); ++k) {
        const Box& b = boxes[k];
        size_t changed = 0, i = 0;
        // Same row-by-row order as the capture, so i stays on the matching pixel.
        for (int y = b.y0; y < b.y1; ++y)
            for (int x = b.x0; x < b.x1; ++x) changed += same(frame.pixelAt(x, y), b.drawn[i++]) ? 0 : 1;
        // At least a third must change: of 300 pixels, 100 pass and 99 fail. A box with no pixels
        // in the frame fails too.
        if (b.drawn.empty() || 3 * changed < b.drawn.size())
            failures.push_back("node " + std::to_string(k) + " at " + screen::text(boxOf(nodes[k])) + " changes " +
                               std::to_string(changed) + " of " + std::to_string(b.drawn.size()) + " pixels");
    }
    for (size_t k = 0; k < nodes.size(); ++k) nodes[k]->setVisible(wasVisible[k]);
    frame.render();
    return failures;
}

std::vector<std::string> beyondFrame(const eng::Node* node, eng::Size frameSize) {
    const eng::Rect r = boxOf(node);
    // Half a unit of float slack at the edges.
    if (r.minX() >= -0.5f && r.minY() >= -0.5f && r.maxX() <= frameSize.width + 0.5f &&
        r.maxY() <= frameSize.height + 0.5f)
        return {};
    return {screen::text(r) + " reaches beyond the frame " + std::to_string(int(frameSize.width)) + "x" +
            std::to_string(int(frameSize.height))};
}

}  // namespace picture
