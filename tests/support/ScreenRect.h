#pragma once
// Where a node shows on the screen, for tests that check pieces of the table do not cover one
// another.
#include <string>

#include "eng/Engine.h"

namespace screen {

// The node's content box through every parent.
eng::Rect rectOf(const eng::Node* node);
// The box around the shown children (a number's glyphs, a tile's body and face).
eng::Rect rectOfChildren(const eng::Node* node);
// Interiors meet; touching edges do not count.
bool overlap(const eng::Rect& a, const eng::Rect& b);
// "(x,y wxh)" in whole screen units.
std::string text(const eng::Rect& r);

}  // namespace screen
