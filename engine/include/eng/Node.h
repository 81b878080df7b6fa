#pragma once
// The scene graph's node: tree with z-order, transform, colour and opacity, actions, timers,
// pause, and an optional one-by-one touch listener whose callbacks are the node's virtuals.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "eng/Geometry.h"
#include "eng/Ref.h"

namespace eng {

class Action;
class Renderer;
struct Touch;
class Scene;

// A timer's callback receives the time since its previous call (or since it was scheduled).
using TimerCallback = std::function<void(float elapsed)>;
// Repeat count meaning "until unscheduled".
constexpr unsigned kRepeatForever = ~0u;

class Node : public Ref {
public:
    static Node* create();
    ~Node() override;
    virtual bool init();

    // ---- tree ----
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    // Every addChild form ends here; virtual so a container node can redirect additions.
    virtual void addChild(Node* child, int localZOrder, int tag);
    // Stops the child's actions and timers when cleanup is set. Virtual so that a container node
    // can redirect removals.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    void removeAllChildren();
    void removeAllChildrenWithCleanup(bool cleanup);
    Node* getParent() const { return parent_; }
    // In drawing order: by local z, equal z in order of insertion.
    const std::vector<Node*>& getChildren() const {
        sortChildren();
        return children_;
    }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getChildByTag(int tag) const;
    // Equal z keeps insertion order; a reorder counts as a new insertion.
    void reorderChild(Node* child, int localZOrder);
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZ_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    // True while the node is attached (through its ancestors) to the running scene.
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();

    // ---- transform ----
    void setPosition(Vec2 p) { change(position_, p); }
    void setPosition(float x, float y) { change(position_, Vec2{x, y}); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { change(position_.x, x); }
    void setPositionY(float y) { change(position_.y, y); }
    void setScale(float s) { setScale(s, s); }
    void setScale(float sx, float sy) {
        change(scaleX_, sx);
        change(scaleY_, sy);
    }
    void setScaleX(float s) { change(scaleX_, s); }
    void setScaleY(float s) { change(scaleY_, s); }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setRotation(float degrees) { change(rotation_, degrees); }
    float getRotation() const { return rotation_; }
    // Normalised (0..1) point of the content that sits at the position and about which the node
    // scales and rotates.
    void setAnchorPoint(Vec2 p) { change(anchor_, p); }
    Vec2 getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const { return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height}; }
    // When set (layers and scenes), the content's origin sits at the position; the anchor is only
    // the centre of scale and rotation.
    void setIgnoreAnchorPointForPosition(bool ignore) { change(ignoreAnchor_, ignore); }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    virtual void setContentSize(Size s) { change(contentSize_, s); }
    virtual Size getContentSize() const { return contentSize_; }
    // Content rectangle in the parent's space (axis-aligned bound of the transformed content).
    Rect getBoundingBox() const;
    Affine getNodeToParentTransform() const;
    Affine getNodeToWorldTransform() const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    // Node space measured from the anchor point.
    Vec2 convertToNodeSpaceAR(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    Vec2 convertToWorldSpaceAR(Vec2 local) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;

    // ---- look ----
    void setVisible(bool v);
    bool isVisible() const { return visible_; }
    // Visible with every ancestor.
    bool isVisibleInTree() const;
    virtual void setOpacity(uint8_t o) { change(opacity_, o); }
    uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(Color3B c) { change(color_, c); }
    Color3B getColor() const { return color_; }
    // When set, this node's opacity/colour multiply into every descendant's drawing, including
    // children added later.
    void setCascadeOpacityEnabled(bool on) { change(cascadeOpacity_, on); }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool on) { change(cascadeColor_, on); }
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    // Opacity and colour this node is drawn with, after cascading from its ancestors.
    uint8_t getDisplayedOpacity() const;
    Color3B getDisplayedColor() const;

    // ---- actions ----
    // Starts the action on this node and returns it. Actions of one node and of all nodes advance
    // in start order each frame.
    Action* runAction(Action* action);
    void stopAllActions();  // also ends a pause of this node's actions
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;
    size_t getNumberOfRunningActionsByTag(int tag) const;

    // ---- timers (keyed by name) ----
    // First call interval + delay seconds from now, then every interval; `repeat` extra calls after
    // the first (so repeat = n gives n + 1 calls; kRepeatForever runs until unscheduled). An
    // interval of 0 calls once per frame. Scheduling an existing key replaces its interval.
    // A frame longer than the interval makes one call per elapsed interval, all timers together in
    // time order; elapsed is then the time between due points. Timers scheduled from inside a
    // timer wait for the next frame. Timers and actions run whether or not the node is on screen.
    void schedule(const std::string& key, TimerCallback cb, float interval = 0.0f,
                  unsigned repeat = kRepeatForever, float delay = 0.0f);
    // One call, delay seconds from now.
    void scheduleOnce(const std::string& key, TimerCallback cb, float delay);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();  // also ends a pause of this node's timers
    bool isScheduled(const std::string& key) const;
    // Per-frame update(dt) for nodes that override it.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);

    // ---- pause: this node's own actions and timers only, not its children's ----
    // Actions and timers added while paused start paused. Virtual so a node may opt out.
    virtual void pause();
    virtual void resume();
    void pauseActionsAndTimers();
    void resumeActionsAndTimers();
    bool areActionsPaused() const;
    bool areTimersPaused() const;

    // ---- touch: one listener per node, scene-graph priority ----
    // Nodes drawn on top get touches first: reverse drawing order, so children of z >= 0 before
    // their parent, the parent before children of negative z. A node whose
    // onTouchBegan returns true claims the touch and gets its moved/ended/cancelled events;
    // a swallowing claimer stops the began event from reaching nodes below. Hidden nodes still
    // receive touches; nodes outside the running scene never do, and a claimer that leaves the
    // scene mid-touch gets no more events of that touch.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }
    bool isSwallowTouches() const { return swallowTouches_; }
    virtual bool onTouchBegan(Touch* touch);
    virtual void onTouchMoved(Touch* touch);
    virtual void onTouchEnded(Touch* touch);
    virtual void onTouchCancelled(Touch* touch);
    // A turn of the mouse wheel with the pointer at location (design coordinates): offered to the
    // touch-enabled nodes in the order a began touch is; the first that returns true takes it.
    // drag is how far the wheel moves what it scrolls, as a drag by that much would.
    virtual bool onWheel(Vec2 location, Vec2 drag);

    // ---- drawing ----
    // Draws this node's own content (children are drawn by visit) with the given world transform.
    virtual void draw(Renderer& renderer, const Affine& transform);
    virtual void visit(Renderer& renderer, const Affine& parentTransform);
    // A rectangle of the content (node space) that draw covers with fully opaque pixels whenever
    // the node is drawn at full opacity. The renderer then skips what would lie wholly beneath it
    // (see Renderer::occluded). Empty, the default: none.
    void setOpaqueRect(const Rect& rect);
    const Rect& getOpaqueRect() const { return opaqueRect_; }
    // True for nodes that clip their children's drawing (a scroll view): an opaque rectangle
    // beneath them hides nothing, since it may be drawn only in part.
    virtual bool clipsChildren() const { return false; }

    // ---- frame skipping ----
    // The director draws a frame only when what it shows may have changed: a look property, the
    // children or their drawing order of a node on screen, an action stepping on such a node, a
    // touch or a window event. Changes out of sight (hidden, or not in the running scene) count
    // once they come into sight, which is itself a change.
    static void markFrameChanged() { frameChanged_ = true; }
    static bool isFrameChanged() { return frameChanged_; }
    // In the running scene and visible with every ancestor.
    bool isOnScreen() const { return running_ && isVisibleInTree(); }

protected:
    Node();
    void lookChanged() {
        if (!frameChanged_ && isOnScreen()) frameChanged_ = true;
    }
    // Assigns a look property; a new value on screen marks the frame changed. True when it was new.
    template <typename T>
    bool change(T& field, const T& value) {
        if (field == value) return false;
        field = value;
        lookChanged();
        return true;
    }

private:
    friend class Scene;
    friend class Director;
    friend class Renderer;
    // The nodes with an opaque rectangle, for the renderer's look before each frame.
    static std::vector<const Node*>& opaqueNodes();
    struct Runtime;  // pause state and what the engine's managers hold for this node
    Runtime& runtime();
    void cleanup();
    void insertSorted(Node* child);
    // Puts the children in drawing order again after reorders (which only mark them unsorted,
    // so that a row of tiles reordered one by one is sorted once).
    void sortChildren() const {
        if (!childrenSorted_) sortChildrenNow();
    }
    void sortChildrenNow() const;
    // The child's index in children_, or kNoChild: a search by its z, then among its equals.
    static constexpr size_t kNoChild = ~size_t(0);
    size_t findChild(const Node* child) const;
    static inline bool frameChanged_ = true;  // the first frame is always drawn
    static inline uint64_t arrivals_ = 0;     // children added or reordered so far

    Node* parent_ = nullptr;
    // Each holds one reference; sorted by z, then by arrival, unless childrenSorted_ is false.
    mutable std::vector<Node*> children_;
    mutable std::vector<int> childZ_;  // their z in the same order, searched without visiting them
    mutable bool childrenSorted_ = true;
    mutable size_t indexHint_ = 0;  // where the parent's findChild last found this node
    uint64_t arrival_ = 0;          // when it was added or last reordered: the order among equal z
    const Node* lastArrived_ = nullptr;  // the child added or reordered last
    int localZ_ = 0;
    int tag_ = -1;
    std::string name_;
    bool running_ = false;

    Vec2 position_;
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    Vec2 anchor_;
    bool ignoreAnchor_ = false;
    Size contentSize_;

    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3B color_;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;

    bool touchEnabled_ = false;
    bool swallowTouches_ = false;

    Rect opaqueRect_;

    std::unique_ptr<Runtime> runtime_;
};

}  // namespace eng
