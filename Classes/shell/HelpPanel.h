#pragma once
#include "shell/HelpPatterns.h"
#include "shell/Panel.h"

class MyScrollView;

// The rules help sheet: a framed panel with a close button and, inside the frame, a vertical
// scroll view holding a long sheet of texts and tile pictures. The start menu opens it with its
// rules button; opened during a hand, the hand waits until the close button. The Guobiao sheet
// is rebuilt on every language switch.
//
// The sheet is built bottom-up: sheetHeight is the top edge of what was placed last, and every
// primitive that moves it puts its element directly above everything placed before, so a
// builder calls them in the reverse of reading order.
class HelpPanel : public Panel, public eng::ScrollViewDelegate {
public:
    static HelpPanel* create();
    ~HelpPanel() override;
    bool init() override;

    void scrollViewDidScroll(eng::ScrollView* view) override;
    void scrollViewDidZoom(eng::ScrollView* view) override;

    void show();
    void unshow();
    void btnCloseClicked(eng::Ref* sender);
    void changeLanguage();

    int getScrollWidth() const;
    int getScrollHeight() const;
    // The sheet font of the stored language.
    eng::RefString* getFont() const;

    // The Guobiao sheet, from sheetHeight 0; ends scrolled to its top.
    void loadCNHelp();

    // ---- layout primitives; points and gaps are already scaled, font sizes are design units ----
    // A regional rules paragraph: the paragraphs read top-down in the order added.
    void addText(const char* text);
    void addText(const char* text, float size, const char* font);
    // offset.x indents the label, offset.y is the gap left below it.
    void addText(const char* text, float size, const char* font, eng::Vec2 offset);
    // A label top-aligned with the element added last; the cursor stays.
    void addTextAtLine(const char* text, float size, const char* font, eng::Vec2 at);
    void addLine(float gap);
    void addTable(const char* name, const char* text);
    void addFan(const char* name, const char* text);
    void addFanAndSparrow(const char* name, const char* text, const help::TileList& tiles);
    // The code carries the display state: 1 to 72 standing, + 80 lying face up, 0 face down.
    void addSparrow(int code, eng::Vec2 at, bool mid);
    void addSparrows(eng::Vec2 at, const help::TileList& tiles);
    // One row of the tile legend: every tile of a type with its caption.
    void addTypeInfo(int type, eng::Vec2 at, float step);
    void refreshContentSize();

    MyScrollView* scrollView = nullptr;  // retained
    eng::Sprite* background = nullptr;
    eng::MenuItemImage* closeButton = nullptr;
    eng::RefVector<eng::Label> paragraphLabels;
    eng::RefVector<eng::Node> sheetNodes;
    float sheetHeight = 0;

private:
    eng::Label* createLabel(const char* text, float size, const char* font, float wrapWidth) const;
    void addToSheet(eng::Node* node);
    void addBullet(const char* bullet);
};
