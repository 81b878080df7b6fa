#include "FrameDamage.h"

#include <algorithm>

namespace eng {

namespace {

// Rectangles drawn again at most, each a pass over the scene.
constexpr size_t kMostRects = 4;
// More apart than this are taken as one rectangle around them all.
constexpr size_t kMostMerged = 32;

long area(const SDL_Rect& r) { return long(r.w) * r.h; }

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Joins overlapping rectangles until none overlaps another.
void joinOverlapping(std::vector<SDL_Rect>& rects) {
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size();) {
                if (!SDL_HasIntersection(&rects[i], &rects[j])) {
                    ++j;
                    continue;
                }
                rects[i] = unite(rects[i], rects[j]);
                rects[j] = rects.back();
                rects.pop_back();
                j = i + 1;  // the grown rectangle may overlap one it missed
                joined = true;
            }
    }
}

// Disjoint rectangles, at most kMostRects: the pair whose union adds least is joined first.
void reduce(std::vector<SDL_Rect>& rects) {
    joinOverlapping(rects);
    if (rects.size() > kMostMerged) {
        SDL_Rect all = rects.front();
        for (const SDL_Rect& r : rects) all = unite(all, r);
        rects.assign(1, all);
        return;
    }
    while (rects.size() > kMostRects) {
        size_t bi = 0, bj = 1;
        long best = -1;
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                const long added = area(unite(rects[i], rects[j])) - area(rects[i]) - area(rects[j]);
                if (best < 0 || added < best) best = added, bi = i, bj = j;
            }
        rects[bi] = unite(rects[bi], rects[bj]);
        rects.erase(rects.begin() + long(bj));
        joinOverlapping(rects);
    }
}

}  // namespace

void FrameDamage::finish(const SDL_Rect& frame, std::vector<SDL_Rect>& changed) {
    changed.clear();
    if (!known_) {
        changed.push_back(frame);
    } else {
        // The runs both frames begin and end with are the same; what lies between changed,
        // draw for draw where it holds as many draws in both.
        const size_t m = last_.size(), n = next_.size();
        size_t p = 0, s = 0;
        while (p < m && p < n && last_[p].key == next_[p].key) ++p;
        while (s < m - p && s < n - p && last_[m - 1 - s].key == next_[n - 1 - s].key) ++s;
        const size_t lastMiddle = m - p - s, nextMiddle = n - p - s;
        const auto touched = [&](const Draw& d) {
            if (d.bounds.w > 0 && d.bounds.h > 0) changed.push_back(d.bounds);
        };
        for (size_t i = 0; i < std::max(lastMiddle, nextMiddle); ++i) {
            if (lastMiddle == nextMiddle && last_[p + i].key == next_[p + i].key) continue;
            if (i < lastMiddle) touched(last_[p + i]);
            if (i < nextMiddle) touched(next_[p + i]);
        }
        reduce(changed);
        // A draw that is not exact under a clip is drawn again whole or not at all.
        for (bool grown = !changed.empty(); grown;) {
            grown = false;
            for (const Draw& d : next_) {
                if (d.clipExact || d.bounds.w <= 0 || d.bounds.h <= 0) continue;
                for (SDL_Rect& r : changed) {
                    if (!SDL_HasIntersection(&r, &d.bounds) || contains(r, d.bounds)) continue;
                    r = unite(r, d.bounds);
                    grown = true;
                }
            }
            if (grown) joinOverlapping(changed);
        }
        // Past half the frame, one pass over all of it costs less than a few over parts.
        long total = 0;
        for (const SDL_Rect& r : changed) total += area(r);
        if (2 * total > area(frame)) changed.assign(1, frame);
    }
    last_.swap(next_);
    known_ = true;
}

}  // namespace eng
