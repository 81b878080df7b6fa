/*
 * Lays the rules help out in a scroll view inside a panel. The Guobiao sheet is stacked from the
 * bottom up: sheetHeight is the height filled so far, the functions that add a block raise it and
 * put the text's top edge there, and text placed beside another reads it without raising it. Its
 * nodes are kept in sheetNodes, so that a language change can take them off and build the sheet
 * again. The regional rules take another path, as labels in paragraphLabels that are restacked
 * with each addition. Showing and hiding the panel switches the scroll view too.
 */
#include "shell/HelpPanel.h"

#include <cstdio>

#include "shell/GameApp.h"
#include "shell/HelpContent.h"
#include "shell/MainScene.h"
#include "table/LanguageCode.h"
#include "table/MyScrollView.h"
#include "table/ZandrelleDesk.h"
#include "tiles/Sparrow.h"
#include "tiles/TileCode.h"

namespace {

const eng::Color4B kTextColor{139, 87, 34, 255};
const eng::Color4B kBulletColor{84, 49, 8, 255};

const char* panelPicture(int language) {
    return byLanguage(language, "help_panel.png", "help_panel_t.png", "help_panel_en.png");
}
const char* closePicture(int language) {
    return byLanguage(language, "btn_close2.png", "btn_close2_t.png", "btn_close2_en.png");
}
const char* closePressedPicture(int language) {
    return byLanguage(language, "btn_close2_on.png", "btn_close2_on_t.png", "btn_close2_on_en.png");
}

int gameKind() {
    const GameApp* app = GameApp::getInstance();
    return app ? app->gameKind : GAME_GUOBIAO;
}

// The legend's tiles of one type, lying face up, with their captions in both layouts.
struct LegendRow {
    // The arrays run in parallel: codes[i] is captioned by captionsZh[i] and captionsEn[i], and
    // the entries past count are not read.
    int codes[9];
    int count;
    const char* captionsZh[9];
    const char* captionsEn[9];
};

const LegendRow kWinds = {{132, 133, 134, 135}, 4, {"东", "南", "西", "北"}, {"East", "South", "West", "North"}};
const LegendRow kDragons = {{130, 131, 129}, 3, {"中", "发", "白"}, {"Red", "Green", "White"}};
const LegendRow kFlowers = {{149, 150, 151, 152, 145, 146, 147, 148},
                            8,
                            {"春", "夏", "秋", "冬", "梅", "兰", "竹", "菊"},
                            {"Spring", "Summer", "Autumn", "Winter", "Plum", "Orchid", "Bamboo", "Chrysanthemum"}};

}  // namespace

HelpPanel* HelpPanel::create() {
    return eng::createAndInit<HelpPanel>();
}

// The panel holds its own reference to the scroll view from init, released here after the view has
// left the layer. The pointer is null when init stopped before creating it.
HelpPanel::~HelpPanel() {
    if (scrollView) contentLayer->removeChild(scrollView, true);
    eng::safeRelease(scrollView);
    paragraphLabels.clear();
    sheetNodes.clear();
}

bool HelpPanel::init() {
    if (!Panel::init()) return false;
    const eng::Size frame = eng::Director::get().getWinSize();
    const float W = frame.width, H = frame.height, s = uiScale;
    const int language = storedLanguage();
    background = eng::Sprite::create(panelPicture(language));
    closeButton = eng::MenuItemImage::create(closePicture(language), closePressedPicture(language),
                                             [this](eng::Ref* sender) { btnCloseClicked(sender); });
    background->setScale(s * 2056 / 2048);
    // The parchment and the wood within the rounded corners: what lies under it is not drawn.
    background->setOpaqueRect(eng::Rect(15, 15, 2048 - 30, 1152 - 30));
    background->setPosition(W / 2, H / 2);
    closeButton->setPosition(0, -490 * s);
    closeButton->setScale(s);
    eng::Menu* menu = eng::Menu::create({closeButton});
    contentLayer->addChild(background);
    contentLayer->addChild(menu);
    addPanelMenu(menu);

    const int viewWidth = getScrollWidth(), viewHeight = getScrollHeight();
    scrollView = MyScrollView::create(eng::Size(1960 * s, float(viewHeight)), nullptr);
    if (!scrollView) return false;
    scrollView->retain();
    scrollView->setDelegate(this);
    scrollView->setDirection(eng::ScrollView::Direction::Vertical);
    scrollView->setPosition(W / 2 - float(viewWidth / 2), H / 2 - float(viewHeight / 2) + 15 * s);
    scrollView->setContentSize(eng::Size(float(viewWidth), 0));
    contentLayer->addChild(scrollView);

    // The scroll view has to exist by now, as both branches add their labels to it.
    const int kind = gameKind();
    if (kind == GAME_GUOBIAO) {
        loadCNHelp();
    } else {
        for (const char* paragraph : help::regionalParagraphs(kind)) addText(paragraph);
    }
    scrollView->setVisible(false);
    return true;
}

void HelpPanel::scrollViewDidScroll(eng::ScrollView*) {}
void HelpPanel::scrollViewDidZoom(eng::ScrollView*) {}

void HelpPanel::show() {
    Panel::show();
    scrollView->setVisible(true);
}

void HelpPanel::unshow() {
    Panel::unshow();
    scrollView->setVisible(false);
}

// Hides the panel first, then resumes the table only if a game is in play; over the start menu
// there is nothing to resume.
void HelpPanel::btnCloseClicked(eng::Ref* sender) {
    unshow();
    GameApp::playEffect("ogg/click.ogg");
    GameApp* app = GameApp::getInstance();
    if (app && app->sceneState == SCENE_IN_PLAY && app->mainScene) app->mainScene->desk->resume();
}

// Reads the stored language, so the new one must be stored before this is called.
void HelpPanel::changeLanguage() {
    const int language = storedLanguage();
    background->setTexture(panelPicture(language));
    closeButton->setNormalImage(eng::Sprite::create(closePicture(language)));
    closeButton->setSelectedImage(eng::Sprite::create(closePressedPicture(language)));
    // The regional paragraphs read the same in every language.
    if (gameKind() != GAME_GUOBIAO) return;
    // Both steps are needed: the view drops its children, and the list drops its entries, so the
    // old sheet's nodes are not removed a second time at the next change.
    for (eng::Node* node : sheetNodes) scrollView->removeChild(node);
    sheetNodes.clear();
    loadCNHelp();
}

int HelpPanel::getScrollWidth() const { return int(1960 * uiScale); }

int HelpPanel::getScrollHeight() const { return int(880 * uiScale); }

eng::RefString* HelpPanel::getFont() const {
    return eng::RefString::create(byLanguage(storedLanguage(), "FZLanTingHeiS.ttf", "FZLanTingHeiT.ttf", "HelveticaNeue.ttf"));
}

// ---------------------------------------------------------------- the Guobiao sheet

void HelpPanel::loadCNHelp() {
    using Kind = help::Element::Kind;
    const bool chinese = isChinese(storedLanguage());
    const std::string font = getFont()->getString();
    const float s = uiScale;
    // Starts again at zero, or a rebuilt sheet would be stacked on top of the old one's height.
    sheetHeight = 0;
    const std::vector<help::Element> sheet = help::guobiaoSheet(chinese);
    // Bottom-up: the last element of the reading order is placed first.
    for (auto it = sheet.rbegin(); it != sheet.rend(); ++it) {
        const help::Element& e = *it;
        switch (e.kind) {
        case Kind::Gap:
            addLine(e.size * s);
            break;
        case Kind::Text:
            // The size goes in unscaled because createLabel multiplies it by uiScale; offsets are
            // expected scaled.
            addText(e.text.c_str(), e.size, font.c_str(), {e.offsetX * s, e.offsetY * s});
            break;
        case Kind::Entry:
            addFan(e.name.c_str(), e.text.c_str());
            break;
        case Kind::Example: {
            // Taken before addFanAndSparrow raises sheetHeight: the stacked tiles are placed from
            // the bottom of the example. The row's centre is at 30 + 68 = 98, so 30 higher gives
            // the 128 below.
            const float below = sheetHeight;
            addFanAndSparrow(e.name.c_str(), e.text.c_str(), e.hand.row);
            // A kong's fourth tile lies on the middle tile of its group, 30 above the row's centre:
            // its top meets the bottom of the text above and covers none of it.
            const float left = chinese ? 480 : 290;
            for (int k = 0; k < e.hand.stackCount; ++k)
                addSparrow(e.hand.stacked[k], {(left + 38 + 76 * float(e.hand.stackedOn[k])) * s, below + 128 * s},
                           false);
            break;
        }
        case Kind::TableRow:
            addTable(e.name.c_str(), e.text.c_str());
            break;
        case Kind::Legend:
            addText(e.name.c_str(), 50, font.c_str(), {e.offsetX * s, e.offsetY * s});
            // addText has just raised sheetHeight to the label's top; addTypeInfo takes 398 off
            // the 214, which puts the tile centres 184 below that top, in the band the legend's
            // offsetY reserved.
            addTypeInfo(e.tileType, {326 * s, sheetHeight + 214 * s}, float(double(s) * 187.2));
            break;
        case Kind::TileSet:
            addSparrows({90 * s, sheetHeight + 20 * s}, e.tiles);
            break;
        }
    }
}

// ---------------------------------------------------------------- layout primitives

eng::Label* HelpPanel::createLabel(const char* text, float size, const char* font, float wrapWidth) const {
    // Height 0 lets the label grow with its wrapped lines. With the anchor at the top left,
    // setPosition takes the text's top edge, as the stacking expects.
    eng::Label* label = eng::Label::createWithTTF(text, font, size * uiScale, eng::Size(wrapWidth, 0),
                                                  eng::TextHAlignment::Left, eng::TextVAlignment::Top);
    label->setTextColor(kTextColor);
    label->setAnchorPoint({0, 1});
    return label;
}

// Nodes of the Guobiao sheet have to enter here; one added to the view alone would stay behind
// when the language changes.
void HelpPanel::addToSheet(eng::Node* node) {
    scrollView->addChild(node);
    sheetNodes.pushBack(node);
}

void HelpPanel::addText(const char* text) {
    const float s = uiScale;
    eng::Label* label = eng::Label::createWithSystemFont(text, "Helvetica", 60 * s, eng::Size(1960 * s, 0),
                                                         eng::TextHAlignment::Left, eng::TextVAlignment::Top);
    scrollView->addChild(label);
    label->setAnchorPoint({0, 1});
    label->setTextColor(kTextColor);
    paragraphLabels.pushBack(label);

    int total = 0;
    for (const eng::Label* l : paragraphLabels) total = int(float(total) + l->getContentSize().height);
    const int viewHeight = getScrollHeight();
    const float width = label->getContentSize().width;
    // Content taller than the view is pulled down so that its top shows first: with 880 visible
    // and 1200 in all, the offset is -320.
    if (viewHeight < total) {
        scrollView->setContentSize(eng::Size(width, float(total)));
        scrollView->setContentOffset({0, float(viewHeight - total)}, false);
    } else {
        scrollView->setContentSize(eng::Size(width, float(viewHeight)));
    }
    int y = 0;
    // From the newest label at the bottom to the oldest at the top, each position being the
    // label's top edge: two labels 100 and then 200 high end up at 300 and 200.
    for (size_t i = paragraphLabels.size(); i-- > 0;) {
        eng::Label* l = paragraphLabels[i];
        const int h = int(l->getContentSize().height);
        l->setPosition(0, float(y + h));
        y += h;
    }
}

void HelpPanel::addText(const char* text, float size, const char* font) {
    eng::Label* label = createLabel(text, size, font, 1960 * uiScale);
    sheetHeight += label->getContentSize().height;
    label->setPosition(0, sheetHeight);
    addToSheet(label);
    const float viewHeight = float(getScrollHeight());
    const float width = label->getContentSize().width;
    if (sheetHeight > viewHeight) {
        scrollView->setContentSize(eng::Size(width, sheetHeight));
        scrollView->setContentOffset({0, viewHeight - sheetHeight}, false);
    } else {
        scrollView->setContentSize(eng::Size(width, viewHeight));
    }
}

void HelpPanel::addText(const char* text, float size, const char* font, eng::Vec2 offset) {
    // The wrap width shrinks by the indent, so the right edge stays at 1960 units: the table's
    // text at 780 wraps after 1180.
    eng::Label* label = createLabel(text, size, font, 1960 * uiScale - offset.x);
    sheetHeight += label->getContentSize().height + offset.y;
    label->setPosition(offset.x, sheetHeight);
    addToSheet(label);
    refreshContentSize();
}

// Leaves sheetHeight alone, so the text lines up with the top of the block placed last. Call it
// after the addText that makes the row.
void HelpPanel::addTextAtLine(const char* text, float size, const char* font, eng::Vec2 at) {
    eng::Label* label = createLabel(text, size, font, 1960 * uiScale - at.x);
    label->setPosition(at.x, sheetHeight);
    addToSheet(label);
}

void HelpPanel::addLine(float gap) {
    sheetHeight += gap;
    refreshContentSize();
}

// Resets the offset whenever the sheet is taller than the view, so it opens at its top. The tile
// functions raise sheetHeight without calling this; the sheet's opening gap is laid last and
// brings the content size up to date.
void HelpPanel::refreshContentSize() {
    const float viewWidth = float(getScrollWidth()), viewHeight = float(getScrollHeight());
    if (sheetHeight > viewHeight) {
        scrollView->setContentSize(eng::Size(viewWidth, sheetHeight));
        scrollView->setContentOffset({0, viewHeight - sheetHeight}, false);
    } else {
        scrollView->setContentSize(eng::Size(viewWidth, viewHeight));
    }
}

void HelpPanel::addBullet(const char* bullet) {
    const float s = uiScale;
    eng::Label* label = eng::Label::createWithTTF(bullet, "Arial.ttf", 50 * s, eng::Size((1960 - 480) * s, 0),
                                                  eng::TextHAlignment::Left, eng::TextVAlignment::Top);
    label->setTextColor(kBulletColor);
    label->setAnchorPoint({0, 1});
    label->setPosition(150 * s, sheetHeight);
    addToSheet(label);
}

void HelpPanel::addTable(const char* name, const char* text) {
    const float s = uiScale;
    const std::string font = getFont()->getString();
    // The text goes first because it sets the row's height. The name wraps only at the right edge,
    // so it must fit in the 580 units between 200 and 780.
    addText(text, 50, font.c_str(), {780 * s, 30 * s});
    addTextAtLine(name, 50, font.c_str(), {200 * s, 0});
    addBullet("・");
}

void HelpPanel::addFan(const char* name, const char* text) {
    const float s = uiScale;
    const std::string font = getFont()->getString();
    if (isChinese(storedLanguage())) {
        addText(text, 50, font.c_str(), {480 * s, 30 * s});
        addTextAtLine(name, 50, font.c_str(), {200 * s, 0});
        addBullet("• ");
    } else {
        // The English descriptions bring their own bullets; the name stands on a line above.
        addText(text, 50, font.c_str(), {290 * s, 30 * s});
        // Placed second, so that it comes out above the text in the bottom-up stack.
        addText(name, 50, font.c_str(), {150 * s, 30 * s});
    }
}

void HelpPanel::addFanAndSparrow(const char* name, const char* text, const help::TileList& tiles) {
    const float s = uiScale;
    addLine(30 * s);
    const float left = isChinese(storedLanguage()) ? 480 : 290;
    for (int i = 0; i < tiles.count; ++i)
        addSparrow(tiles.codes[i], {left * s + float(76 * i) * s + 38 * s, sheetHeight + 68 * s}, false);
    sheetHeight += 136 * s;
    addFan(name, text);
}

void HelpPanel::addSparrow(int code, eng::Vec2 at, bool mid) {
    // A code above kLying stands for the tile kLying lower, lying down. The face-down test comes
    // after the subtraction and wins over lying.
    const bool lying = code > help::kLying;
    if (lying) code -= help::kLying;
    Sparrow* tile = Sparrow::create(code);
    tile->state = code == help::kFaceDown ? COVER : lying ? LIE : STAND;
    tile->isMid = mid;
    tile->direction = 0;
    tile->update();
    // A picture on the sheet: a drag that starts on it scrolls the sheet.
    tile->setTouchEnabled(false);
    addToSheet(tile);
    tile->setPosition(at);
}

void HelpPanel::addSparrows(eng::Vec2 at, const help::TileList& tiles) {
    const float s = uiScale;
    for (int i = 0; i < tiles.count; ++i)
        addSparrow(tiles.codes[i], {at.x + float(76 * i) * s + 38 * s, at.y + 68 * s}, false);
    sheetHeight += 136 * s;
}

// Draws into room the caller has already reserved and leaves sheetHeight as it found it. Captions
// go at sheetHeight, level with the legend's label, and tiles at ty.
void HelpPanel::addTypeInfo(int type, eng::Vec2 at, float step) {
    const float s = uiScale;
    const std::string font = getFont()->getString();
    const float ty = at.y - 368 * s - 30 * s, tx = at.x + 30 * s;
    const bool chinese = isChinese(storedLanguage());
    char number[4];
    if (type >= TileCode::kDots && type <= TileCode::kCharacters) {
        for (int k = 0; k < 9; ++k) {
            std::snprintf(number, sizeof number, "%d", k + 1);
            addTextAtLine(number, 50, font.c_str(), {at.x + float(k) * step + (chinese ? 0 : 10 * s), 0});
            // Suit codes are the type times 16 plus the number: type 2 and k = 4 give 37, the five
            // of characters, before kLying marks it as lying.
            addSparrow(type * 16 + k + 1 + help::kLying, {tx + float(k) * step, ty}, true);
        }
        return;
    }
    const LegendRow* row = type == TileCode::kWinds     ? &kWinds
                           : type == TileCode::kDragons ? &kDragons
                           : type == TileCode::kFlowers ? &kFlowers
                                                        : nullptr;
    // An unknown type leaves the legend with its label and no tiles.
    if (!row) return;
    if (chinese) {
        for (int k = 0; k < row->count; ++k) {
            addTextAtLine(row->captionsZh[k], 50, font.c_str(), {at.x + float(k) * step, 0});
            addSparrow(row->codes[k], {tx + float(k) * step, ty}, true);
        }
        return;
    }
    if (type != TileCode::kFlowers) {
        for (int k = 0; k < row->count; ++k) {
            addTextAtLine(row->captionsEn[k], 50, font.c_str(), {at.x - 20 * s + float(k) * step, 0});
            addSparrow(row->codes[k], {tx + float(k) * step, ty}, true);
        }
        return;
    }
    // The English flower names are long: two rows of four, spaced wider. Chrysanthemum takes the
    // third column, where its caption has room on one line; in the last it would wrap.
    const float wide = 2 * 1.3f * step;
    // Indexed like the captions: Bamboo, at 6, takes column 3 and Chrysanthemum, at 7, column 2.
    // At uiScale 1 the columns are 486.72 apart, so a caption in the last has about 194 units
    // before the right edge and one in the third about 681.
    const int columns[8] = {0, 1, 2, 3, 0, 1, 3, 2};
    for (int half = 0; half < 2; ++half) {
        for (int k = 0; k < 4; ++k) {
            const int i = half * 4 + k;
            const float x = float(columns[i]) * wide;
            addTextAtLine(row->captionsEn[i], 50, font.c_str(), {at.x - 20 * s + x, 0});
            addSparrow(row->codes[i], {tx + x, ty - float(half) * 286 * s}, true);
        }
        // Lowers the caption line by 286 for the second row, matching the drop from ty, then
        // restores it, so the elements above are stacked from the right height.
        sheetHeight += half == 0 ? -286 * s : 286 * s;
    }
}
