/*
 * Shows a container node through a clipped window and scrolls it by touch, wheel or call. The
 * container's position is the scroll offset; no second copy is kept. Touch and wheel move it
 * through dragBy, which may pass the limits while bouncing is on; springBack then returns it
 * through setContentOffset, which clamps. A new container, view size or content size clamps the
 * offset again.
 */
#include "eng/ScrollView.h"

#include <algorithm>

#include "eng/Action.h"
#include "eng/Renderer.h"
#include "eng/Touch.h"

namespace eng {
namespace {

constexpr float kBounceBackSeconds = 0.15f;

Vec2 clampOffset(Vec2 v, Vec2 lo, Vec2 hi) { return {std::clamp(v.x, lo.x, hi.x), std::clamp(v.y, lo.y, hi.y)}; }

void notifyScroll(ScrollView* view) {
    if (ScrollViewDelegate* d = view->getDelegate()) d->scrollViewDidScroll(view);
}

}  // namespace

ScrollView* ScrollView::create(Size viewSize, Node* container) {
    return createAndInitWith<ScrollView>([&](ScrollView& v) { return v.initWithViewSize(viewSize, container); });
}

ScrollView::~ScrollView() = default;

bool ScrollView::init() { return initWithViewSize({200, 200}, nullptr); }

bool ScrollView::initWithViewSize(Size viewSize, Node* container) {
    if (!Layer::init()) return false;
    setContainer(container ? container : Node::create());
    setViewSize(viewSize);
    setTouchEnabled(true);
    setSwallowTouches(true);  // a drag in the view must not reach what lies under it
    return true;
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == container_) return;
    if (container_) Node::removeChild(container_, true);
    container_ = container;
    // Offsets are the container's lower-left corner in the view.
    container_->setIgnoreAnchorPointForPosition(false);
    container_->setAnchorPoint({0, 0});
    Node::addChild(container_, 0, container_->getTag());
    relocateContainer();
}

void ScrollView::setViewSize(Size s) {
    change(viewSize_, s);
    Node::setContentSize(s);
    if (container_) relocateContainer();
}

// Once the container exists, the content size is the container's and not the view's own, which is
// why setViewSize calls Node's version directly.
void ScrollView::setContentSize(Size s) {
    if (!container_) {
        Node::setContentSize(s);  // Layer::init, before the container exists
        return;
    }
    container_->setContentSize(s);
    relocateContainer();
}

Size ScrollView::getContentSize() const { return container_ ? container_->getContentSize() : Node::getContentSize(); }

// The lowest offset shows the container's top right part. In a 200x200 view, a 200x500 container
// runs from y -300 (its top showing) to 0 (its bottom). One 120 high gives 80 here and 80 as the
// maximum, so it cannot scroll vertically. Scale counts towards the size.
Vec2 ScrollView::minContainerOffset() const {
    const Size c = container_->getContentSize();
    const float w = c.width * container_->getScaleX(), h = c.height * container_->getScaleY();
    return {std::min(0.0f, viewSize_.width - w), viewSize_.height - h};
}

// A container smaller than the view sits at the view's top-left corner.
Vec2 ScrollView::maxContainerOffset() const {
    const Vec2 lo = minContainerOffset();
    return {0, std::max(0.0f, lo.y)};
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    const Vec2 target = clampOffset(offset, minContainerOffset(), maxContainerOffset());
    // A move still running would carry the container away from the new target.
    container_->stopAllActions();
    if (animated) {
        // The delegate hears of an animated move once, when it has ended.
        container_->runAction(act::sequence({act::moveTo(kBounceBackSeconds, target), act::call([this] {
                                                 notifyScroll(this);
                                             })}));
        return;
    }
    if (container_->getPosition() == target) return;
    container_->setPosition(target);
    notifyScroll(this);
}

Vec2 ScrollView::getContentOffset() const { return container_->getPosition(); }

void ScrollView::relocateContainer() { setContentOffset(getContentOffset(), false); }

void ScrollView::addChild(Node* child, int localZOrder, int tag) {
    // The container itself must go to the view, or it would become its own child.
    if (child == container_)
        Node::addChild(child, localZOrder, tag);
    else
        container_->addChild(child, localZOrder, tag);
}

Rect ScrollView::viewRectInWorld() const { return getNodeToWorldTransform().boundsOf(viewSize_); }

bool ScrollView::onTouchBegan(Touch* touch) {
    // One touch at a time: while touchId_ is not -1, a second finger is refused.
    if (touchId_ != -1 || !isVisibleInTree() || !viewRectInWorld().containsPoint(touch->getLocation())) return false;
    touchId_ = touch->id;
    dragging_ = false;
    return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
    if (touch->id != touchId_) return;
    if (direction_ == Direction::None) return;
    dragging_ = true;
    // Both points are converted, so in a scaled view the container still keeps pace with the
    // finger.
    dragBy(convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getPreviousLocation()));
}

void ScrollView::onTouchEnded(Touch* touch) {
    if (touch->id != touchId_) return;
    touchId_ = -1;
    dragging_ = false;
    springBack();
}

void ScrollView::onTouchCancelled(Touch* touch) { onTouchEnded(touch); }

bool ScrollView::onWheel(Vec2 location, Vec2 drag) {
    if (direction_ == Direction::None || !isVisibleInTree() || !viewRectInWorld().containsPoint(location)) return false;
    dragBy(convertToNodeSpace(location + drag) - convertToNodeSpace(location));
    // A drag in progress springs back when it ends.
    if (touchId_ == -1) springBack();
    return true;
}

void ScrollView::dragBy(Vec2 delta) {
    if (direction_ == Direction::Vertical) delta.x = 0;
    if (direction_ == Direction::Horizontal) delta.y = 0;
    Vec2 offset = getContentOffset() + delta;
    if (!bounceable_) offset = clampOffset(offset, minContainerOffset(), maxContainerOffset());
    // Stops a spring back in progress, which would otherwise pull against the drag.
    container_->stopAllActions();
    container_->setPosition(offset);
    notifyScroll(this);
}

void ScrollView::springBack() {
    const Vec2 offset = getContentOffset();
    // The offset goes in unclamped, since setContentOffset clamps it to the nearest limit; within
    // the limits no action is started.
    if (clampOffset(offset, minContainerOffset(), maxContainerOffset()) != offset) setContentOffset(offset, true);
}

void ScrollView::onExit() {
    // Were the touch's end not to arrive after leaving, a touchId_ still set would make
    // onTouchBegan refuse every later touch.
    touchId_ = -1;
    dragging_ = false;
    Layer::onExit();
}

void ScrollView::visit(Renderer& renderer, const Affine& parentTransform) {
    if (!isVisible()) return;
    // The clip is an upright box, so a rotated view clips to its bounds. The hidden case returns
    // before this, which keeps pushClip and popClip paired.
    renderer.pushClip((parentTransform * getNodeToParentTransform()).boundsOf(viewSize_));
    Node::visit(renderer, parentTransform);
    renderer.popClip();
}

}  // namespace eng
