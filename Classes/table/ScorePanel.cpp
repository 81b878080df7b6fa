/*
 * Shows the result of a hand: the winner's tiles, a scrolling list of scored patterns with their
 * total, and the coin change of the seats. loadCNScore() takes a copy of what it needs from the
 * winner through takeDrawn(), and fill() builds labels, tiles and numbers from that copy.
 * changeLanguage() can therefore rebuild the same result later without reading the winner's hand
 * again. isDrawGame has to be set before loadCNScore(), since it decides whether a winner is read
 * at all. The two buttons work on the desk that holds the panel.
 */
#include "table/ScorePanel.h"

#include "scoring/CNPlayer.h"
#include "scoring/FanTable.h"
#include "table/LanguageCode.h"
#include "table/MyScrollView.h"
#include "table/Number.h"
#include "table/SeatCoins.h"
#include "table/TableHost.h"
#include "table/ZandrelleDesk.h"
#include "tiles/CHI.h"
#include "tiles/GANG.h"
#include "tiles/PENG.h"
#include "tiles/SeatLayout.h"
#include "tiles/Sparrow.h"
#include "tiles/TypeContainer.h"

namespace {

const eng::Color4B kInk{139, 87, 34, 255};

// The pictures and font of a "language" mode: 2 simplified, 1 traditional, anything else English.
struct Look {
    const char* sheet;
    const char* again;
    const char* againOn;
    const char* font;
};
const Look& lookOf(int mode) {
    static const Look simplified{"score_panel.png", "again_btn.png", "again_btn_on.png", "HYXingKaiJ.ttf"};
    static const Look traditional{"score_panel_t.png", "again_btn_t.png", "again_btn_on_t.png", "HYXingKaiF.ttf"};
    static const Look english{"score_panel_en.png", "again_btn_en.png", "again_btn_on_en.png", "MaiandraGD.ttf"};
    return mode == LANGUAGE_ZH ? simplified : mode == LANGUAGE_ZHT ? traditional : english;
}

}  // namespace

ScorePanel* ScorePanel::create() { return eng::createAndInit<ScorePanel>(); }

ScorePanel::~ScorePanel() {
    // Balances the retain() in init(). The null check covers a panel whose init() failed before
    // the view was made.
    if (scrollView) scrollView->removeFromParent();
    eng::safeRelease(scrollView);
    rowLabels.clear();
    winNumbers.clear();
    loseNumbers.clear();
}

bool ScorePanel::init() {
    if (!eng::LayerColor::initWithColor(eng::Color4B{0, 0, 0, 0})) return false;
    const eng::Size frame = eng::Director::get().getWinSize();
    const float W = frame.width, H = frame.height;
    uiScale = designScale(frame);
    const float s = uiScale;
    const Look& look = lookOf(storedLanguage());

    contentLayer = eng::Layer::create();
    addChild(contentLayer);
    sheetSprite = eng::Sprite::create(look.sheet);
    sheetSprite->setScale(s);
    sheetSprite->setPosition(W / 2, H / 2);
    contentLayer->addChild(sheetSprite);

    againItem = eng::MenuItemImage::create(look.again, look.againOn, [this](eng::Ref* sender) { onBtnAgain(sender); });
    againItem->setScale(s);
    againItem->setPosition(0, -390 * s);
    againButtonMenu = eng::Menu::create({againItem});
    contentLayer->addChild(againButtonMenu);

    scrollView = MyScrollView::create(eng::Size(float(getScrollViewWidth()), float(getScrollViewHeight())), nullptr);
    // The panel's own reference keeps the pointer valid until the destructor, whatever happens to
    // contentLayer's children.
    scrollView->retain();
    scrollView->setPosition(W / 2 - 620 * s, H / 2 - 237 * s);
    scrollView->setDelegate(this);
    scrollView->setDirection(eng::ScrollView::Direction::Vertical);
    // The content starts as large as the view, so a drawn hand shown first can place its row from
    // the content height.
    scrollView->setContentSize(scrollView->getViewSize());
    contentLayer->addChild(scrollView);

    eng::MenuItemImage* closeItem =
        eng::MenuItemImage::create("btn_close.png", "btn_close.png", [this](eng::Ref* sender) { onBtnClose(sender); });
    closeItem->setScale(s);
    closeItem->setPosition(581 * s, 417 * s);
    contentLayer->addChild(eng::Menu::create({closeItem}));

    // Seats 0 to 3: bottom and top centred, the right edge's right-aligned, the left edge's left-aligned.
    auto seatNumber = [&](const char* strip, int seat) {
        // Twelve glyphs mean a strip with both signs, so a gain shows its plus. The numbers are
        // children of the panel and not of contentLayer, so the bounce in show() leaves them
        // alone.
        Number* number = Number::create(strip, 12);
        number->setTextAlign(SeatLayout::of(seat).sheetCoinsAlign);
        number->setPosition(SeatLayout::of(seat).score.at(frame, s));
        number->setVisible(false);
        addChild(number, 300);
        return number;
    };
    for (int seat = 0; seat < 4; ++seat) {
        winNumbers.pushBack(seatNumber("number_final_win.png", seat));
        loseNumbers.pushBack(seatNumber("number_final_lose.png", seat));
    }

    isDrawGame = false;

    // The list's left edge. With s at 1 it is W / 2 - 620, where the scroll view begins, so the
    // total's right end at 1200 lines up with the points in the rows.
    const float left = W / 2 - float(getScrollViewWidth() / 2);
    const bool zh = isChinese(storedLanguage());
    totalCaption = eng::Label::createWithTTF(zh ? "总计:" : "Total:", look.font, 70 * s, {}, eng::TextHAlignment::Left);
    totalCaption->setTextColor(kInk);
    totalCaption->setAnchorPoint({0, 0});
    totalCaption->setPosition(left + 20 * s, H / 2 - 337 * s);
    contentLayer->addChild(totalCaption);
    totalLabel = eng::Label::createWithTTF("", look.font, 70 * s, {}, eng::TextHAlignment::Right);
    totalLabel->setTextColor(kInk);
    totalLabel->setAnchorPoint({1, 0});
    totalLabel->setPosition(left + 1200 * s, H / 2 - 337 * s);
    contentLayer->addChild(totalLabel);

    // The rule lies 15 units below the view's lower edge at H / 2 - 237 and above the total line.
    eng::DrawNode* line = eng::DrawNode::create(2);
    line->drawSegment({left + 20 * s, H / 2 - 252 * s}, {left + 1200 * s, H / 2 - 252 * s}, 0.5f,
                      eng::Color4F{0.32f, 0.19f, 0.03f, 0.5f});
    contentLayer->addChild(line);
    return true;
}

void ScorePanel::scrollViewDidScroll(eng::ScrollView*) {}
void ScorePanel::scrollViewDidZoom(eng::ScrollView*) {}

int ScorePanel::getScrollViewWidth() const { return static_cast<int>(1240 * uiScale); }
int ScorePanel::getScrollViewHeight() const { return static_cast<int>(440 * uiScale); }

void ScorePanel::show() {
    using namespace eng::act;
    setVisible(true);
    // The zero-length first step resets the scale, so a bounce cut short by another show() cannot
    // leave the sheet at an odd size.
    contentLayer->runAction(sequence({scaleTo(0, 1.0f), scaleTo(0.06f, 1.05f), scaleTo(0.08f, 0.95f), scaleTo(0.08f, 1.0f)}));
}

void ScorePanel::unshow() { setVisible(false); }

// The seatDeltas pointer is kept, not the numbers. The array must hold four values and stay alive
// as long as fill() may run again, which includes a language change.
void ScorePanel::loadCNScore(CNPlayer* winner, int stake, int* seatDeltas) {
    lastWinner = winner;
    lastStake = stake;
    lastSeatDeltas = seatDeltas;
    // takeDrawn() computes positions from uiScale, so the scale is refreshed before it.
    uiScale = designScale();
    // A drawn hand reads nothing of its winner.
    if (!isDrawGame) drawn_ = takeDrawn(winner);
    fill();
}

// Lays the tiles out from left to right and returns plain codes, positions and pattern indices.
// The lambdas share x: three() places a set without moving it, and the loops that call it then
// step x to the next set.
ScorePanel::Drawn ScorePanel::takeDrawn(CNPlayer* winner) const {
    const eng::Size frame = eng::Director::get().getWinSize();
    const float s = uiScale;
    Drawn drawn;
    const float y = frame.height / 2 + 286 * s;
    // Every meld counts 3 x 76 + 20 wide, a kong too: its fourth tile lies over its second.
    const float melds = float(winner->chiArray.size() + winner->pengArray.size() + winner->gangArray.size());
    // One term per part: melds, hand, the gap and the winning tile. With s at 1, one meld and ten
    // hand tiles give 248 + 760 + 30 + 76 = 1114.
    const float rowWidth = melds * 248 * s + float(winner->hand.size()) * 76 * s + 30 * s + 76 * s;
    // Half a tile is added because x is a tile's centre: a row 1114 wide starts at W / 2 - 557 +
    // 38 = W / 2 - 519.
    float x = frame.width / 2 - rowWidth / 2 + 76 * s / 2;

    auto put = [&](const Sparrow* tile, float at) { drawn.tiles.push_back({tile->code, {at, y}}); };
    auto three = [&](const Sparrow* a, const Sparrow* b, const Sparrow* c) {
        put(a, x);
        put(b, x + 76 * s);
        put(c, x + 152 * s);
    };
    auto chows = [&](const eng::RefVector<CHI>& list) {
        for (const CHI* chow : list) {
            three(chow->first, chow->second, chow->third);
            x += 3 * 76 * s + 20 * s;
        }
    };
    auto pungs = [&](const eng::RefVector<PENG>& list) {
        for (const PENG* pung : list) {
            three(pung->first, pung->second, pung->third);
            x += 3 * 76 * s + 20 * s;
        }
    };
    auto kongs = [&](const eng::RefVector<GANG>& list) {
        for (const GANG* kong : list) {
            put(kong->first, x);
            put(kong->second, x + 76 * s);
            // Put after the second tile and at the same place, because fill() adds tiles in this
            // order and the later one is drawn on top.
            put(kong->fourth, x + 76 * s);
            put(kong->third, x + 152 * s);
            x += 3 * 76 * s + 20 * s;
        }
    };

    if (winner->types.empty()) {
        // The special hands have no decomposition: melds, hand, a gap and the winning tile.
        chows(winner->chiArray);
        pungs(winner->pengArray);
        kongs(winner->gangArray);
        for (const Sparrow* tile : winner->hand) {
            put(tile, x);
            x += 76 * s;
        }
        x += 30 * s;
        // The winning tile is placed separately because this branch takes it from winningSparrow;
        // rowWidth likewise counts it on top of the hand.
        put(winner->winningSparrow, x);
    } else {
        // The first decomposition holds the winning tile among its sets and ends with the pair.
        const TypeContainer* type = winner->types.front();
        chows(type->chiList);
        pungs(type->pengList);
        kongs(type->gangList);
        // Sets from the concealed hand advance by 228 without the 20 that separates melds, so they
        // stand close together.
        for (const PENG* triplet : type->keList) {
            three(triplet->first, triplet->second, triplet->third);
            x += 3 * 76 * s;
        }
        for (const CHI* sequence : type->shunList) {
            three(sequence->first, sequence->second, sequence->third);
            x += 3 * 76 * s;
        }
        for (const Sparrow* tile : type->jiang) {
            put(tile, x);
            x += 76 * s;
        }
    }

    // Patterns are collected by rising index, which also fixes the order of the rows.
    for (int i = 0; i < kFanCount; ++i)
        if (winner->fanFlags[i]) drawn.patterns.push_back(i);
    drawn.flowers = winner->huaCount;
    return drawn;
}

// Positions are in the scrolled content's coordinates and name the label's lower left or lower
// right corner. The label is also kept in rowLabels, which is how fill() finds it for removal.
eng::Label* ScorePanel::addRowLabel(const std::string& text, float fontSize, bool rightAligned, eng::Vec2 position) {
    eng::Label* label = eng::Label::createWithTTF(text, lookOf(storedLanguage()).font, fontSize, {},
                                                  rightAligned ? eng::TextHAlignment::Right : eng::TextHAlignment::Left);
    label->setTextColor(kInk);
    label->setAnchorPoint({rightAligned ? 1.0f : 0.0f, 0});
    label->setPosition(position);
    scrollView->addChild(label);
    rowLabels.pushBack(label);
    return label;
}

void ScorePanel::fill() {
    const eng::Size frame = eng::Director::get().getWinSize();
    const int mode = storedLanguage();
    uiScale = designScale(frame);
    const float s = uiScale;

    // The old labels and tiles leave their parents before the lists are cleared, since the lists
    // are what names them. Without this a second fill() would draw over the first.
    for (eng::Label* label : rowLabels) scrollView->removeChild(label);
    for (Sparrow* tile : tileSprites) contentLayer->removeChild(tile, true);
    rowLabels.clear();
    tileSprites.clear();

    // A drawn hand returns before drawn_ or lastSeatDeltas is read, so neither needs a valid value
    // here.
    if (isDrawGame) {
        addRowLabel(isChinese(mode) ? "流局" : "Draw game", 50 * s, false,
                    {20 * s, scrollView->getContentSize().height - 100 * s});
        totalCaption->setVisible(false);
        totalLabel->setVisible(false);
        for (Number* number : winNumbers) number->setVisible(false);
        for (Number* number : loseNumbers) number->setVisible(false);
        return;
    }
    // An earlier drawn hand may have hidden these two.
    totalCaption->setVisible(true);
    totalLabel->setVisible(true);

    const int fontSize = isChinese(mode) ? 60 : 55;
    const auto& names = isChinese(mode) ? fanNamesZh : fanNamesEn;
    auto points = [&](int value) { return std::to_string(value) + (isChinese(mode) ? "番" : " pts"); };

    // The list grows past its view when the rows need it, scrolled to show its first row.
    const int rows = int(drawn_.patterns.size()) + (drawn_.flowers > 0 ? 1 : 0);
    // A row takes one and a half font sizes. With s at 1, five Chinese rows need 5 x 60 x 1.5 =
    // 450 and outgrow the 440 view, while five English ones need 412.5 and fit.
    const double needed = double(rows * fontSize) * 1.5 * s;
    const int viewWidth = getScrollViewWidth(), viewHeight = getScrollViewHeight();
    if (needed > viewHeight) {
        scrollView->setContentSize(eng::Size(float(viewWidth), float(needed)));
        // Content is measured from its bottom, so a negative offset brings the top into view: 12
        // Chinese rows are 1080 high and get 440 - 1080 = -640.
        scrollView->setContentOffset({0, float(viewHeight - needed)});
    } else {
        scrollView->setContentSize(eng::Size(float(viewWidth), float(viewHeight)));
        scrollView->setContentOffset({0, 0});
    }
    const float contentHeight = scrollView->getContentSize().height;

    for (const DrawnTile& tile : drawn_.tiles) addSparrow(tile.code, tile.position);

    int total = 0;
    int row = 0;
    auto addRow = [&](int nameIndex, int value) {
        // Row 0 lies one row height below the top. In a grown list of 12 Chinese rows that is 1080
        // - 90 = 990, and the last row lands exactly at 0.
        const float y = float(contentHeight - 1.5 * fontSize * (row + 1) * s);
        addRowLabel(names[nameIndex], float(fontSize) * s, false, {20 * s, y});
        addRowLabel(points(value), float(fontSize) * s, true, {1200 * s, y});
        // The total is summed from the rows as they are added, so it agrees with the list.
        total += value;
        ++row;
    };
    for (int index : drawn_.patterns) addRow(index, fan[index]);
    // Flowers have no entry in patterns. fanMap supplies the index for their name and the count
    // itself is the value, so three flowers add 3.
    if (drawn_.flowers > 0) addRow(fanMap["花牌"], drawn_.flowers);
    totalLabel->setString(points(total));

    // A seat shows its gain or its loss, never both, and nothing for a delta of 0. Both are hidden
    // first because the previous hand may have left the other one visible.
    for (size_t seat = 0; seat < 4; ++seat) {
        const int delta = lastSeatDeltas[seat];
        Number* won = winNumbers[seat];
        Number* lost = loseNumbers[seat];
        won->setVisible(false);
        lost->setVisible(false);
        if (delta == 0) continue;
        Number* shown = delta > 0 ? won : lost;
        // Stopping actions and setting position and opacity again undoes any movement or fade
        // still on the number.
        shown->stopAllActions();
        shown->setNumber(delta);
        shown->setPosition(SeatLayout::of(int(seat)).sheetCoins.at(frame, s));
        shown->setVisible(true);
        shown->setOpacity(255);
    }
}

void ScorePanel::addSparrow(int code, eng::Vec2 position) {
    Sparrow* tile = Sparrow::create(code);
    tile->direction = 0;
    // The tile's fields are set before update() so that the call works with them. The tile goes
    // into contentLayer and so takes part in the bounce of the sheet.
    tile->state = LIE;
    tile->isBig = false;
    tile->update();
    tile->setPosition(position);
    contentLayer->addChild(tile);
    tileSprites.pushBack(tile);
}

// Swaps pictures, fonts and caption in place, then has fill() rebuild the rows and the total in
// the new language.
void ScorePanel::changeLanguage() {
    const int mode = storedLanguage();
    const Look& look = lookOf(mode);
    const float s = uiScale;
    sheetSprite->setTexture(eng::TextureCache::get().addImage(look.sheet));
    totalCaption->setFont(look.font, 70 * s);
    totalCaption->setString(isChinese(mode) ? "总计：" : "Total:");
    totalLabel->setFont(look.font, 70 * s);
    againItem->setNormalImage(eng::Sprite::create(look.again));
    againItem->setSelectedImage(eng::Sprite::create(look.againOn));
    // lastWinner is set together with lastSeatDeltas, so a winner here also means that fill() has
    // deltas to read.
    if (lastWinner) fill();
}

void ScorePanel::onBtnAgain(eng::Ref*) {
    ZandrelleDesk* desk = ZandrelleDesk::tableOf(this);
    desk->playSound("ogg/click.ogg");
    // In shop mode a human without coins goes to checkMoney() and the panel stays open. Without a
    // host the next hand simply begins.
    if (desk->host && desk->host->shopMode() && seatCoins(0) <= 0) {
        desk->checkMoney();
    } else {
        desk->gameBegin();
        unshow();
    }
    // Hidden on both paths, because onBtnClose() may have left it visible.
    desk->againMenu->setVisible(false);
}

void ScorePanel::onBtnClose(eng::Ref*) {
    unshow();
    ZandrelleDesk* desk = ZandrelleDesk::tableOf(this);
    // With the panel closed, the desk's againMenu takes over from the panel's own button.
    desk->againMenu->setVisible(true);
    desk->playSound("ogg/click.ogg");
}
