#pragma once
#include <cstdint>
#include <vector>

#include <SDL_rect.h>

namespace eng {

// Where a frame differs from the one before it, found from the draws each was made of. A draw is
// its key (a hash of all that decides its pixels: picture, corners, colours, clip) and the pixels
// it can touch. A pixel no changed draw touches was made by the same draws in the same order in
// both frames, so it is the same: only the changed rectangles need drawing again over the kept
// picture.
class FrameDamage {
public:
    struct Draw {
        uint64_t key;
        SDL_Rect bounds;  // frame pixels (y down) it may touch, within its clip
        // Clipped, it still gives each pixel it draws the value it gives unclipped. A scaled
        // copy does not (the scaler starts its steps at the clip's edge), so a rectangle to
        // draw again takes such a draw in whole.
        bool clipExact;
    };

    // The draws of a new frame follow, in drawing order.
    void begin() { next_.clear(); }
    void add(const Draw& draw) { next_.push_back(draw); }
    // Ends the new frame: sets changed to the rectangles (a few, disjoint) outside which it
    // equals the last one, and keeps its draws as the last frame's. The whole frame when the
    // last one is unknown or most of it changed; none when nothing did.
    void finish(const SDL_Rect& frame, std::vector<SDL_Rect>& changed);
    // The kept picture no longer shows the last frame: all of the next one is changed.
    void forget() { known_ = false; }

private:
    std::vector<Draw> last_, next_;
    bool known_ = false;
};

}  // namespace eng
