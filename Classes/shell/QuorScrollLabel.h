#pragma once
#include "eng/Engine.h"

class MyScrollView;

// A block of text wrapped at a fixed width inside a vertical scroll view of a given size, opened
// at its first lines.
class QuorScrollLabel : public eng::Node, public eng::ScrollViewDelegate {
public:
    static QuorScrollLabel* create(const char* text, const char* fontFile, float fontSize,
                                   eng::TextHAlignment alignment, eng::Size viewSize);
    QuorScrollLabel();
    ~QuorScrollLabel() override;
    // False when the widget was already initialised.
    bool init(const char* text, const char* fontFile, float fontSize, eng::TextHAlignment alignment,
              eng::Size viewSize);

    void scrollViewDidScroll(eng::ScrollView* view) override;
    void scrollViewDidZoom(eng::ScrollView* view) override;

    MyScrollView* scrollView = nullptr;  // retained; a child of the widget
    eng::Label* label = nullptr;         // retained; in the scroll view's container
};
