#pragma once
// Checks of what a rendered picture shows, for picture tests at the design size (world units are
// frame pixels there). Each returns a line per failure, empty when all held.
#include <string>
#include <vector>

#include "eng/Engine.h"
#include "eng/Headless.h"

namespace picture {

// Draws the running scene as it stands and again with the nodes hidden: each node must change at
// least a third of the pixels of its screen box, that is be drawn where it stands and not be
// covered (the top seat's standing tiles stand half behind the wall in front of them).
std::vector<std::string> notShown(eng::Headless& frame, eng::Size frameSize, const std::vector<eng::Node*>& nodes);
// The node's screen box (its shown children's, or its own) lies wholly inside the frame.
std::vector<std::string> beyondFrame(const eng::Node* node, eng::Size frameSize);

// The list as nodes, for notShown.
template <class List>
std::vector<eng::Node*> nodes(const List& list) {
    std::vector<eng::Node*> out;
    for (auto* node : list) out.push_back(node);
    return out;
}

}  // namespace picture
