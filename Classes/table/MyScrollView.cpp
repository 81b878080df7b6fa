#include "table/MyScrollView.h"

MyScrollView* MyScrollView::create(eng::Size viewSize, eng::Node* container) {
    return eng::createAndInitWith<MyScrollView>([&](MyScrollView& v) { return v.initWithViewSize(viewSize, container); });
}

MyScrollView::~MyScrollView() = default;

void MyScrollView::removeChild(eng::Node* child) {
    eng::Node* container = getContainer();
    if (child != container) {
        container->removeChild(child, true);
        return;
    }
    // The view keeps no pointer to a container that is gone: a fresh empty one takes its place,
    // and the old one leaves through the plain node removal, with clean-up.
    setContainer(eng::Node::create());
}
