#include "table/MyScrollView.h"

MyScrollView* MyScrollView::create(eng::Size viewSize, eng::Node* container) {
    return eng::createAndInitWith<MyScrollView>([&](MyScrollView& v) { return v.initWithViewSize(viewSize, container); });
}
MyScrollView::~MyScrollView() = default;
void MyScrollView::removeChild(eng::Node* child) { eng::ScrollView::removeChild(child, true); }
