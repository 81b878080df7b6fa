#pragma once
#include "eng/Engine.h"

// The engine's scroll view with a one-argument removal that takes a child out of the scrolled
// container (or the container itself out of the view), with clean-up.
class MyScrollView : public eng::ScrollView {
public:
    static MyScrollView* create(eng::Size viewSize, eng::Node* container);
    ~MyScrollView() override;

    using eng::ScrollView::removeChild;
    // Removing the container leaves the view with a new, empty one.
    virtual void removeChild(eng::Node* child);
};
