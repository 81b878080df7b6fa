/*
 * Steps the actions of all nodes from one list, in start order. Stopping an action only marks its
 * entry dead and drops the list's reference; the entry stays in place until the outermost pass
 * ends, so indices held by an enclosing loop remain valid. Targets are not retained here, so a
 * node's entries must be removed before it is destroyed.
 */
#include "ActionManager.h"

#include <algorithm>

#include "eng/Action.h"
#include "eng/Log.h"
#include "eng/Node.h"

namespace eng {

// Guards a loop over entries_. If a step inside update() calls remove(), busy_ goes 1, 2, 1 and
// nothing is erased; it reaches 0 when update() returns, and compact() runs then.
struct ActionManager::Pass {
    explicit Pass(ActionManager& m) : manager(m) { ++manager.busy_; }
    ~Pass() {
        if (--manager.busy_ == 0) manager.compact();
    }
    ActionManager& manager;
};

ActionManager& ActionManager::get() {
    static ActionManager manager;
    return manager;
}

void ActionManager::add(Action* action, Node* target) {
    action->retain();
    // Listed before it starts, so lookups made during startWithTarget() already find it.
    entries_.push_back({action, target, true});
    action->startWithTarget(target);
}

bool ActionManager::update(float dt) {
    Pass pass(*this);
    bool stepped = false;
    // Actions started during this pass wait for the next frame.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (!entries_[i].alive) continue;
        Node* target = entries_[i].target;
        if (target->areActionsPaused()) continue;
        Action* action = entries_[i].action;
        // Both stay alive through the step even if a callback stops the action or drops the node.
        action->retain();
        target->retain();
        action->step(dt);
        stepped = stepped || target->isOnScreen();
        // Indexes the list again, since the step may have added an action and reallocated it, or
        // killed this entry already.
        if (entries_[i].alive && action->isDone()) kill(entries_[i]);
        target->release();
        action->release();
    }
    return stepped;
}

void ActionManager::kill(Entry& entry) {
    // Marked first, so a re-entrant removal during stop() skips this entry and its reference is
    // dropped once.
    entry.alive = false;
    entry.action->stop();
    entry.action->release();
}

void ActionManager::compact() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.alive; }),
                   entries_.end());
}

void ActionManager::remove(Action* action) {
    Pass pass(*this);
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].alive && entries_[i].action == action) {
            kill(entries_[i]);
            break;
        }
}

void ActionManager::removeByTag(int tag, const Node* target) {
    Pass pass(*this);
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].alive && entries_[i].target == target && entries_[i].action->getTag() == tag) {
            kill(entries_[i]);
            break;
        }
}

void ActionManager::removeAllFromTarget(const Node* target) {
    Pass pass(*this);
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].alive && entries_[i].target == target) kill(entries_[i]);
}

Action* ActionManager::getByTag(int tag, const Node* target) const {
    for (const auto& e : entries_)
        if (e.alive && e.target == target && e.action->getTag() == tag) return e.action;
    return nullptr;
}

size_t ActionManager::countFor(const Node* target) const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.alive && e.target == target; }));
}

size_t ActionManager::countFor(const Node* target, int tag) const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.alive && e.target == target && e.action->getTag() == tag;
    }));
}

void ActionManager::clear() {
    Pass pass(*this);
    // Rereads the size each turn, so actions added while others stop are killed too.
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].alive) kill(entries_[i]);
}

}  // namespace eng
