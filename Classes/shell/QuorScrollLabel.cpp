/*
 * Wraps the text in a label, then sizes a vertical scroll view's content to whichever is taller,
 * the text or the view. The label is placed last because its position depends on that content
 * height.
 */
#include "shell/QuorScrollLabel.h"

#include "table/MyScrollView.h"

QuorScrollLabel* QuorScrollLabel::create(const char* text, const char* fontFile, float fontSize,
                                         eng::TextHAlignment alignment, eng::Size viewSize) {
    return eng::createAndInit<QuorScrollLabel>(text, fontFile, fontSize, alignment, viewSize);
}

QuorScrollLabel::QuorScrollLabel() = default;

QuorScrollLabel::~QuorScrollLabel() {
    // Balances the two retain calls in init.
    eng::safeRelease(label);
    eng::safeRelease(scrollView);
}

bool QuorScrollLabel::init(const char* text, const char* fontFile, float fontSize, eng::TextHAlignment alignment,
                           eng::Size viewSize) {
    if (scrollView || label) return false;
    if (!eng::Node::init()) return false;
    // A line width with height 0 fixes the wrapping and lets the label grow as tall as its text.
    label = eng::Label::createWithTTF(text, fontFile, fontSize, {viewSize.width, 0}, alignment, eng::TextVAlignment::Top);
    label->retain();
    const eng::Size textSize = label->getContentSize();

    scrollView = MyScrollView::create(viewSize, nullptr);
    scrollView->retain();
    scrollView->setDelegate(this);
    scrollView->setDirection(eng::ScrollView::Direction::Vertical);
    if (textSize.height > viewSize.height) {
        scrollView->setContentSize(textSize);
        // Heights run upwards, so offset 0 would show the last lines. With a view 300 high and
        // text 800 high, the offset is -500, which brings the top into view.
        scrollView->setContentOffset({0, viewSize.height - textSize.height}, false);
    } else {
        scrollView->setContentSize(viewSize);
    }

    // The text's top-left corner at the content's top-left corner.
    scrollView->addChild(label);
    label->setIgnoreAnchorPointForPosition(false);
    label->setAnchorPoint({0, 1});
    // Short text also starts at the top: in a view 300 high, the content is 300 high and the
    // label's top edge sits at 300.
    label->setPosition(0, scrollView->getContentSize().height);
    addChild(scrollView);
    return true;
}

void QuorScrollLabel::scrollViewDidScroll(eng::ScrollView* view) {}

void QuorScrollLabel::scrollViewDidZoom(eng::ScrollView* view) {}
