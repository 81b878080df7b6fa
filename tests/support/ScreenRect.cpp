/*
 * Turns nodes into world-space boxes that tests can compare, prints them for failure messages, and
 * tests two boxes for a strict overlap.
 */
#include "support/ScreenRect.h"

#include <algorithm>
#include <string>

namespace screen {

eng::Rect rectOf(const eng::Node* node) {
    // First the size: a label lays itself out then, and its anchor needs that size.
    const eng::Size size = node->getContentSize();
    return node->getNodeToWorldTransform().boundsOf(size);
}

eng::Rect rectOfChildren(const eng::Node* node) {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool any = false;
    for (const eng::Node* child : node->getChildren()) {
        if (!child->isVisible()) continue;
        const eng::Rect r = rectOf(child);
        // A child without area would still stretch the union to its corner, so it is skipped. When
        // no child counts, the result is the zero box at the origin.
        if (r.size.width <= 0 || r.size.height <= 0) continue;
        x0 = any ? std::min(x0, r.minX()) : r.minX();
        y0 = any ? std::min(y0, r.minY()) : r.minY();
        x1 = any ? std::max(x1, r.maxX()) : r.maxX();
        y1 = any ? std::max(y1, r.maxY()) : r.maxY();
        any = true;
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

std::string text(const eng::Rect& r) {
    // The casts cut towards zero: a box at 10.9 prints as 10.
    return "(" + std::to_string(int(r.minX())) + "," + std::to_string(int(r.minY())) + " " +
           std::to_string(int(r.size.width)) + "x" + std::to_string(int(r.size.height)) + ")";
}

}  // namespace screen
