#pragma once
#include "eng/Layer.h"

namespace eng {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) = 0;
    virtual void scrollViewDidZoom(ScrollView* view) = 0;
};

// A clipped window of viewSize onto a container that the user drags. Children added to the view
// go into the container. Its position is the view's lower-left corner.
class ScrollView : public Layer {
public:
    enum class Direction { None, Horizontal, Vertical, Both };

    // A null container makes the view create its own.
    static ScrollView* create(Size viewSize, Node* container = nullptr);
    ~ScrollView() override;
    bool init() override;
    bool initWithViewSize(Size viewSize, Node* container);

    void setDirection(Direction d) { direction_ = d; }
    Direction getDirection() const { return direction_; }
    void setViewSize(Size s);
    Size getViewSize() const { return viewSize_; }
    Node* getContainer() const { return container_; }
    void setContainer(Node* container);
    // The container's size; offsets are clamped so that the container covers the view.
    void setContentSize(Size s) override;
    Size getContentSize() const override;
    void setContentOffset(Vec2 offset, bool animated = false);
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    void setBounceable(bool b) { bounceable_ = b; }
    void setDelegate(ScrollViewDelegate* d) { delegate_ = d; }  // not retained
    ScrollViewDelegate* getDelegate() const { return delegate_; }
    bool isDragging() const { return dragging_; }

    // Children go into the container (except the container itself).
    using Node::addChild;
    void addChild(Node* child, int localZOrder, int tag) override;

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    // Under the pointer, a wheel turn moves the content as a drag and its release would: the same
    // limits, and the same spring back from past an end.
    bool onWheel(Vec2 location, Vec2 drag) override;
    // Ends a drag in progress: a view that leaves the scene gets no more events of that touch.
    void onExit() override;
    void visit(Renderer& renderer, const Affine& parentTransform) override;
    bool clipsChildren() const override { return true; }

private:
    void relocateContainer();
    // Moves the content by delta (node space), past the ends when bounceable.
    void dragBy(Vec2 delta);
    // Eases the content back within the ends after an overscroll.
    void springBack();
    Rect viewRectInWorld() const;

    Node* container_ = nullptr;  // a child
    Size viewSize_;
    Direction direction_ = Direction::Both;
    ScrollViewDelegate* delegate_ = nullptr;
    bool bounceable_ = true;
    bool dragging_ = false;
    int touchId_ = -1;
};

}  // namespace eng
