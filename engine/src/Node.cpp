/*
 * The scene tree: each node owns references to its children, places them by its transform and
 * passes entering, leaving, cleanup and drawing down to them. children_ and childZ_ run in
 * parallel, ordered by z and then by arrival; a reorder only marks them unsorted, and the next use
 * that needs the order sorts them. Actions, timers and touches live in shared managers, which a
 * node must leave before it dies. Changes of look raise a frame flag that tells the Director to
 * draw again.
 */
#include "eng/Node.h"

#include <algorithm>

#include "ActionManager.h"
#include "Scheduler.h"
#include "TouchDispatcher.h"
#include "eng/Action.h"
#include "eng/Log.h"
#include "eng/RefVector.h"
#include "eng/Renderer.h"
#include "eng/Touch.h"

namespace eng {
namespace {
const char* const kUpdateKey = "eng.update";
}  // namespace

// Made by runtime() at the first action, timer or pause, so a plain node pays only for a null
// pointer; readers must test runtime_ first.
struct Node::Runtime {
    bool actionsPaused = false;
    bool timersPaused = false;
    // Set once the node ever used a manager, so the destructor can skip the managers otherwise.
    bool usedActions = false;
    bool usedTimers = false;
};

Node::Node() = default;

Node::~Node() {
    if (runtime_) {
        if (runtime_->usedActions) ActionManager::get().removeAllFromTarget(this);
        if (runtime_->usedTimers) Scheduler::get().unscheduleAll(this);
    }
    if (touchEnabled_) TouchDispatcher::get().forget(this);
    // An empty rect takes the node out of opaqueNodes(), which holds raw pointers and would
    // otherwise keep a dead one.
    setOpaqueRect(Rect());
    for (Node* child : getChildren()) {
        // A child retained elsewhere outlives this node, so its parent pointer must not be left
        // pointing here.
        child->parent_ = nullptr;
        child->release();
    }
}

Node* Node::create() {
    Node* node = new (std::nothrow) Node();
    if (node && node->init()) {
        // The caller owns no reference: the node must be retained, as addChild does, before the
        // pool is next drained.
        node->autorelease();
        return node;
    }
    delete node;  // the constructor is protected, so createAndInit cannot make a plain node
    return nullptr;
}

bool Node::init() { return true; }

Node::Runtime& Node::runtime() {
    if (!runtime_) runtime_ = std::make_unique<Runtime>();
    return *runtime_;
}

// ---- tree ----

void Node::addChild(Node* child) { addChild(child, child ? child->localZ_ : 0, child ? child->tag_ : -1); }
void Node::addChild(Node* child, int localZOrder) { addChild(child, localZOrder, child ? child->tag_ : -1); }

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) {
        log("eng: addChild with a null child");
        return;
    }
    if (child->parent_) {
        log("eng: addChild of a node that already has a parent");
        return;
    }
    // This reference is the parent's ownership; removeChild or the destructor gives it back.
    child->retain();
    child->parent_ = this;
    child->tag_ = tag;
    child->localZ_ = localZOrder;
    child->arrival_ = ++arrivals_;
    lastArrived_ = child;
    insertSorted(child);
    lookChanged();
    // Last, so that onEnter finds the child already linked and in its place among its siblings.
    if (running_) child->onEnter();
}

// After every child of the same z: equal z keeps insertion order, and a reorder is an insertion.
void Node::insertSorted(Node* child) {
    // The binary search and the insertion at one shared index need both lists sorted and in step.
    sortChildren();
    // With childZ_ at 0, 0, 1, 5, a new child of z 1 goes to index 3, behind the existing 1.
    const auto pos = std::upper_bound(childZ_.begin(), childZ_.end(), child->localZ_);
    children_.insert(children_.begin() + (pos - childZ_.begin()), child);
    childZ_.insert(pos, child->localZ_);
}

void Node::sortChildrenNow() const {
    // Arrival numbers are unique within a parent, so no two children compare equal and the
    // unstable std::sort still gives one fixed order.
    std::sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        return a->localZ_ != b->localZ_ ? a->localZ_ < b->localZ_ : a->arrival_ < b->arrival_;
    });
    // Reorders may have left childZ_ out of date, so it is rebuilt along with the position hints.
    for (size_t i = 0; i < children_.size(); ++i) {
        childZ_[i] = children_[i]->localZ_;
        children_[i]->indexHint_ = i;
    }
    childrenSorted_ = true;
}

size_t Node::findChild(const Node* child) const {
    if (!child || child->parent_ != this) return kNoChild;
    sortChildren();
    // Where it was last found: a reorder that moves nothing moves no sibling either, so loops that
    // reorder a row of tiles again and again mostly find each at once.
    if (child->indexHint_ < children_.size() && children_[child->indexHint_] == child) return child->indexHint_;
    // Insertions and removals shift siblings without updating their hints, so a stale hint ends up
    // here. Only equals are searched: with childZ_ at 0, 1, 1, 1, 4, a child of z 1 is looked for
    // at indices 1 to 3.
    const auto equals = std::equal_range(childZ_.begin(), childZ_.end(), child->localZ_);
    const auto first = children_.begin() + (equals.first - childZ_.begin());
    const auto last = children_.begin() + (equals.second - childZ_.begin());
    const auto it = std::find(first, last, child);
    if (it == last) return kNoChild;
    child->indexHint_ = size_t(it - children_.begin());
    return child->indexHint_;
}

void Node::removeChild(Node* child, bool cleanupChild) {
    // findChild also turns away null and nodes with another parent.
    if (findChild(child) == kNoChild) return;
    if (child->running_) child->onExit();
    if (cleanupChild) child->cleanup();
    // onExit may have changed the list; look again.
    const size_t at = findChild(child);
    if (at == kNoChild) return;
    children_.erase(children_.begin() + at);
    // Both lists lose the same index, which keeps them parallel.
    childZ_.erase(childZ_.begin() + at);
    // The pointer holds no reference, and reorderChild compares against it, so it must not outlive
    // the child's membership.
    if (lastArrived_ == child) lastArrived_ = nullptr;
    lookChanged();
    // Cleared before the release, which may destroy the child.
    child->parent_ = nullptr;
    child->release();
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanupSelf) {
    // If the parent held the last reference, this node is gone when the call returns.
    if (parent_) parent_->removeChild(this, cleanupSelf);
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanupChildren) {
    // Not the virtual removeChild: a container node that redirects removals must still empty.
    sortChildren();
    while (!children_.empty()) Node::removeChild(children_.back(), cleanupChildren);
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : getChildren())
        if (child->tag_ == tag) return child;
    return nullptr;
}

// As if removed and added again: behind its equals, once the children are next sorted. One that
// is behind them already moves nothing, and changes no frame.
void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->parent_ != this) return;
    // The hint is only a guess, so it counts only when the list is sorted and the child really
    // stands there.
    const size_t at = child->indexHint_;
    const bool sortedInPlace = childrenSorted_ && at < children_.size() && children_[at] == child;
    // Two cases need no move: the latest arrival keeping its z, which is already last among its
    // equals, and a z that rises but stays below the next sibling's. With z values 0, 2, 5, moving
    // the middle child to 4 changes nothing, while moving it to 5 must put it behind the other 5.
    const bool stays = (child == lastArrived_ && localZOrder == child->localZ_) ||
                       (sortedInPlace && localZOrder >= child->localZ_ &&
                        (at + 1 == children_.size() || childZ_[at + 1] > localZOrder));
    child->localZ_ = localZOrder;
    // Renewed even when the child stays, so a later sort gives the same place as the shortcut.
    child->arrival_ = ++arrivals_;
    lastArrived_ = child;
    if (stays) {
        if (sortedInPlace) childZ_[at] = localZOrder;
        return;
    }
    // Only marked, so many reorders in a row cost a single sort.
    childrenSorted_ = false;
    lookChanged();
}

void Node::setLocalZOrder(int z) {
    // Without a parent the value is just stored; addChild without a z argument picks it up later.
    if (parent_)
        parent_->reorderChild(this, z);
    else
        localZ_ = z;
}

void Node::onEnter() {
    // Set before the children enter, so a child added during their onEnter is entered by addChild
    // itself.
    running_ = true;
    RefVector<Node> children;
    // A copy is walked because onEnter may add or remove siblings; the test below skips those that
    // have left or have already entered.
    for (Node* child : getChildren()) children.pushBack(child);
    for (Node* child : children)
        if (child->parent_ == this && !child->running_) child->onEnter();
}

void Node::onExit() {
    RefVector<Node> children;
    for (Node* child : getChildren()) children.pushBack(child);
    for (Node* child : children)
        if (child->parent_ == this && child->running_) child->onExit();
    // The children leave first, while this node still counts as running.
    running_ = false;
    if (touchEnabled_) TouchDispatcher::get().forget(this);
}

void Node::cleanup() {
    // Stopping actions and timers also lifts their pause flags. The children are cleaned in turn
    // but stay attached.
    stopAllActions();
    unscheduleAllCallbacks();
    for (Node* child : getChildren()) child->cleanup();
}

// ---- transform ----

Affine Node::getNodeToParentTransform() const {
    const Vec2 ap = getAnchorPointInPoints();
    Vec2 at = position_;
    // Adding the anchor back cancels the last translation for an unscaled, unrotated node, so
    // position_ then places its lower left corner: with position (100, 50) and anchor point (20,
    // 10), that corner lands at (100, 50) instead of (80, 40).
    if (ignoreAnchor_) at = at + ap;
    // Read from right to left: the anchor moves to the origin, then come scale, rotation and the
    // move into place, so the node turns and scales about its anchor.
    return Affine::translation(at.x, at.y) * Affine::rotation(rotation_) * Affine::scaling(scaleX_, scaleY_) *
           Affine::translation(-ap.x, -ap.y);
}

Affine Node::getNodeToWorldTransform() const {
    Affine t = getNodeToParentTransform();
    // Each ancestor's transform is put in front, so a point passes through the nearest parent
    // first and the root last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
    return t;
}

Rect Node::getBoundingBox() const { return getNodeToParentTransform().boundsOf(getContentSize()); }

Vec2 Node::convertToNodeSpace(Vec2 world) const { return getNodeToWorldTransform().inverse().apply(world); }
// Measured from the anchor: with the anchor at (20, 10), the local point (25, 10) becomes (5, 0).
Vec2 Node::convertToNodeSpaceAR(Vec2 world) const { return convertToNodeSpace(world) - getAnchorPointInPoints(); }
Vec2 Node::convertToWorldSpace(Vec2 local) const { return getNodeToWorldTransform().apply(local); }
Vec2 Node::convertToWorldSpaceAR(Vec2 local) const { return convertToWorldSpace(local + getAnchorPointInPoints()); }
Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }
Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const { return convertToNodeSpaceAR(touch->getLocation()); }

// ---- look ----

void Node::setVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    // Under a hidden ancestor, or outside the running scene, the switch alters nothing on screen
    // and asks for no new frame.
    if (running_ && (!parent_ || parent_->isVisibleInTree())) frameChanged_ = true;
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

// Computed on demand from the ancestors, so a child added later cascades like the others.
uint8_t Node::getDisplayedOpacity() const {
    // The climb stops at the first parent that does not cascade, whatever stands above it.
    if (!parent_ || !parent_->cascadeOpacity_) return opacity_;
    // Opacity 128 under a parent shown at 128 gives 64, rounded down.
    return static_cast<uint8_t>(opacity_ * parent_->getDisplayedOpacity() / 255);
}

Color3B Node::getDisplayedColor() const {
    if (!parent_ || !parent_->cascadeColor_) return color_;
    const Color3B p = parent_->getDisplayedColor();
    return {static_cast<uint8_t>(color_.r * p.r / 255), static_cast<uint8_t>(color_.g * p.g / 255),
            static_cast<uint8_t>(color_.b * p.b / 255)};
}

// ---- actions ----

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    if (action->getTarget()) {
        log("eng: runAction of an action that is already running");
        // The refused action is still returned and goes on running on its present target.
        return action;
    }
    runtime().usedActions = true;
    ActionManager::get().add(action, this);
    return action;
}

void Node::stopAllActions() {
    if (!runtime_) return;
    // The pause goes with the actions, so one started later does not begin paused.
    runtime_->actionsPaused = false;
    if (runtime_->usedActions) ActionManager::get().removeAllFromTarget(this);
}

void Node::stopAction(Action* action) {
    // The target test keeps a node from stopping an action that runs on another.
    if (action && action->getTarget() == this) ActionManager::get().remove(action);
}

void Node::stopActionByTag(int tag) {
    if (runtime_ && runtime_->usedActions) ActionManager::get().removeByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return runtime_ && runtime_->usedActions ? ActionManager::get().getByTag(tag, this) : nullptr;
}

size_t Node::getNumberOfRunningActions() const {
    return runtime_ && runtime_->usedActions ? ActionManager::get().countFor(this) : 0;
}

size_t Node::getNumberOfRunningActionsByTag(int tag) const {
    return runtime_ && runtime_->usedActions ? ActionManager::get().countFor(this, tag) : 0;
}

// ---- timers ----

void Node::schedule(const std::string& key, TimerCallback cb, float interval, unsigned repeat, float delay) {
    if (!cb) return;
    // Marked before scheduling, as the destructor asks the Scheduler to drop this node's timers
    // only when the flag is set.
    runtime().usedTimers = true;
    Scheduler::get().schedule(this, key, std::move(cb), interval, repeat, delay);
}

void Node::scheduleOnce(const std::string& key, TimerCallback cb, float delay) {
    schedule(key, std::move(cb), 0.0f, 0, delay);
}

void Node::unschedule(const std::string& key) {
    if (runtime_ && runtime_->usedTimers) Scheduler::get().unschedule(this, key);
}

void Node::unscheduleAllCallbacks() {
    if (!runtime_) return;
    runtime_->timersPaused = false;
    if (runtime_->usedTimers) Scheduler::get().unscheduleAll(this);
}

bool Node::isScheduled(const std::string& key) const {
    return runtime_ && runtime_->usedTimers && Scheduler::get().isScheduled(this, key);
}

void Node::scheduleUpdate() {
    // The callback holds a bare this, so it depends on the destructor unscheduling it; the call is
    // virtual and reaches a subclass's update.
    schedule(kUpdateKey, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() { unschedule(kUpdateKey); }

void Node::update(float) {}

// ---- pause ----

void Node::pause() { pauseActionsAndTimers(); }
void Node::resume() { resumeActionsAndTimers(); }

void Node::pauseActionsAndTimers() {
    // Pausing touches only this node's flags, not its children's. It may create the runtime,
    // whereas resuming a node without one has nothing to undo.
    runtime().actionsPaused = true;
    runtime().timersPaused = true;
}

void Node::resumeActionsAndTimers() {
    if (!runtime_) return;
    runtime_->actionsPaused = false;
    runtime_->timersPaused = false;
}

bool Node::areActionsPaused() const { return runtime_ && runtime_->actionsPaused; }
bool Node::areTimersPaused() const { return runtime_ && runtime_->timersPaused; }

// ---- touch ----

void Node::setTouchEnabled(bool enabled) {
    if (touchEnabled_ && !enabled) TouchDispatcher::get().forget(this);
    touchEnabled_ = enabled;
}

bool Node::onTouchBegan(Touch*) { return false; }
void Node::onTouchMoved(Touch*) {}
void Node::onTouchEnded(Touch*) {}
void Node::onTouchCancelled(Touch*) {}
bool Node::onWheel(Vec2, Vec2) { return false; }

// ---- drawing ----

void Node::draw(Renderer&, const Affine&) {}

std::vector<const Node*>& Node::opaqueNodes() {
    // Never destroyed: nodes released during exit may still leave it.
    static auto* nodes = new std::vector<const Node*>();
    return *nodes;
}

void Node::setOpaqueRect(const Rect& rect) {
    // A node is listed in opaqueNodes() exactly while its rect has an area; comparing before and
    // after adds it once and makes sure that the erase below finds it.
    const bool was = opaqueRect_.size.width > 0 && opaqueRect_.size.height > 0;
    const bool is = rect.size.width > 0 && rect.size.height > 0;
    change(opaqueRect_, is ? rect : Rect());
    std::vector<const Node*>& nodes = opaqueNodes();
    if (is && !was) nodes.push_back(this);
    if (was && !is) nodes.erase(std::find(nodes.begin(), nodes.end(), this));
}

void Node::visit(Renderer& renderer, const Affine& parentTransform) {
    if (!visible_) return;
    const Affine transform = parentTransform * getNodeToParentTransform();
    sortChildren();
    auto it = children_.begin();
    // Children below zero are drawn before the node, the others after it: with z -1, 0 and 3, the
    // order is -1, the node, 0, 3. The iterator carries on across draw, so draw must not add,
    // remove or sort children.
    for (; it != children_.end() && (*it)->localZ_ < 0; ++it) (*it)->visit(renderer, transform);
    // Announced at the node's own place in the drawing order, after the children behind it and
    // before its own draw.
    if (opaqueRect_.size.width > 0) renderer.passOccluder(*this);
    draw(renderer, transform);
    for (; it != children_.end(); ++it) (*it)->visit(renderer, transform);
}

}  // namespace eng
