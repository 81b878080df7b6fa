/*
 * Turns raw touch and wheel input into calls on scene nodes. A began walks the listeners and
 * records who claims the touch under its id; later phases look up that record and go to those
 * claimers alone. Handlers may change the scene or re-enter the dispatcher, so passes run over
 * retained lists and look the record up again after calling out.
 */
#include "TouchDispatcher.h"

#include <algorithm>

#include "eng/Node.h"
#include "eng/RefVector.h"

namespace eng {
namespace {

// The iterator is shared by both loops: the first stops at the first negative z, the second
// carries on from there. Children with z -1, 0 and 2 give 2, 0, the node itself, then -1. This
// relies on the children being sorted by z.
void collectListeners(Node* node, RefVector<Node>& out) {
    const auto& children = node->getChildren();  // in drawing order
    auto it = children.rbegin();
    for (; it != children.rend() && (*it)->getLocalZOrder() >= 0; ++it) collectListeners(*it, out);
    if (node->isTouchEnabled()) out.pushBack(node);
    for (; it != children.rend(); ++it) collectListeners(*it, out);
}

bool canReceive(const Node* node) { return node->isRunning() && node->isTouchEnabled(); }

}  // namespace

TouchDispatcher& TouchDispatcher::get() {
    static TouchDispatcher dispatcher;
    return dispatcher;
}

void TouchDispatcher::dispatch(Node* root, TouchPhase phase, int id, Vec2 location) {
    if (phase == TouchPhase::Began) {
        // A second began for a finger still down: the old touch is over.
        if (touches_.count(id)) follow(TouchPhase::Cancelled, id, location);
        began(root, id, location);
    } else {
        follow(phase, id, location);
    }
}

void TouchDispatcher::began(Node* root, int id, Vec2 location) {
    Tracked tracked;
    tracked.touch.id = id;
    tracked.touch.location = tracked.touch.previousLocation = tracked.touch.startLocation = location;
    if (root) {
        // Retained for the pass: a handler may remove or release other listeners.
        RefVector<Node> listeners;
        collectListeners(root, listeners);
        // Stored before the first handler runs, so that a cancel, clear() or forget() made inside
        // one can reach this touch.
        touches_[id] = tracked;
        for (Node* node : listeners) {
            if (!canReceive(node)) continue;
            Touch touch = tracked.touch;
            if (!node->onTouchBegan(&touch)) continue;
            auto found = touches_.find(id);
            if (found == touches_.end()) break;  // the touch was cancelled from inside a handler
            // A handler may have taken its own node out of the scene. The claim is then not
            // recorded, though a swallowing node still ends the pass.
            if (canReceive(node)) found->second.claimers.push_back(node);
            if (node->isSwallowTouches()) break;
        }
        auto found = touches_.find(id);
        // A touch nobody claimed is dropped, so its later phases return early in follow().
        if (found != touches_.end() && found->second.claimers.empty()) touches_.erase(found);
    }
}

void TouchDispatcher::follow(TouchPhase phase, int id, Vec2 location) {
    auto found = touches_.find(id);
    if (found == touches_.end()) return;
    // The old location must be saved before it is overwritten: after moves to (15, 10) and (18,
    // 10), the handler sees previous (15, 10) and current (18, 10).
    found->second.touch.previousLocation = found->second.touch.location;
    found->second.touch.location = location;
    const Touch touch = found->second.touch;
    const bool last = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
    RefVector<Node> claimers;
    for (Node* node : found->second.claimers) claimers.pushBack(node);
    // Removed before the handlers run, so a new began for the same id from inside one starts a
    // fresh record.
    if (last) touches_.erase(found);
    for (Node* node : claimers) {
        if (!canReceive(node)) {
            // Left the scene (or stopped listening) mid-touch: no more events for this touch.
            auto still = touches_.find(id);
            if (still != touches_.end()) {
                auto& list = still->second.claimers;
                list.erase(std::remove(list.begin(), list.end(), node), list.end());
            }
            continue;
        }
        // Each claimer gets its own copy, so one handler's changes do not reach the next.
        Touch copy = touch;
        switch (phase) {
            case TouchPhase::Moved: node->onTouchMoved(&copy); break;
            case TouchPhase::Ended: node->onTouchEnded(&copy); break;
            case TouchPhase::Cancelled: node->onTouchCancelled(&copy); break;
            case TouchPhase::Began: break;
        }
    }
}

void TouchDispatcher::wheel(Node* root, Vec2 location, Vec2 drag) {
    if (!root) return;
    RefVector<Node> listeners;
    collectListeners(root, listeners);
    for (Node* node : listeners)
        if (canReceive(node) && node->onWheel(location, drag)) return;
}

// Compares pointers without using the node, so it works while the node is being destroyed. An
// entry left without claimers stays, because began() takes a missing entry to mean the touch was
// cancelled.
void TouchDispatcher::forget(const Node* node) {
    for (auto& [id, tracked] : touches_) {
        auto& list = tracked.claimers;
        list.erase(std::remove(list.begin(), list.end(), node), list.end());
    }
}

// Claimers get no cancelled event here; later phases of these touches find no record and are
// ignored.
void TouchDispatcher::clear() { touches_.clear(); }

}  // namespace eng
