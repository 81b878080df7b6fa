#pragma once
// One-by-one touch dispatch with scene-graph priority: "began" visits the touch-enabled nodes of
// the running scene in reverse drawing order (later siblings and higher z first, a node's
// children of z >= 0 before the node, the node before its children of negative z). Hidden nodes
// take part. A node claims by returning true; a claimer that swallows at that moment stops the
// began from going further. Moved, ended and cancelled go to the claimers in claim order, as
// long as each is still in the running scene with touch enabled; one that left gets nothing
// more. Claims are weak: a destroyed node is forgotten.
#include <map>
#include <vector>

#include "eng/Touch.h"

namespace eng {

class Node;

class TouchDispatcher {
public:
    static TouchDispatcher& get();
    void dispatch(Node* root, TouchPhase phase, int id, Vec2 location);
    // A wheel turn goes to the first listener, in began order, whose onWheel takes it.
    void wheel(Node* root, Vec2 location, Vec2 drag);
    void forget(const Node* node);
    void clear();

private:
    struct Tracked {
        Touch touch;
        std::vector<Node*> claimers;  // not retained; forget() removes destroyed nodes
    };
    void began(Node* root, int id, Vec2 location);
    void follow(TouchPhase phase, int id, Vec2 location);

    std::map<int, Tracked> touches_;
};

}  // namespace eng
