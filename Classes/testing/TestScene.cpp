/*
 * Turns written hands into players with real tile objects, has them evaluated and stacks them in a
 * vertical scroll view. init builds one hand directly; loadPlayers reads the fixed table, builds
 * its players through createPlayer and the add methods, and then passes those not yet shown to
 * addPlayer. addPlayer evaluates, makes the tiles children of the scroll view and positions them,
 * so melds and winning tile have to be set before it is called. The content height carries the
 * layout from one hand to the next.
 */
#include "testing/TestScene.h"

#include <cstdarg>
#include <sstream>
#include <string>

#include "ai/CNAI.h"
#include "scoring/CNPlayer.h"
#include "scoring/FanTable.h"
#include "shell/GameApp.h"
#include "table/GameDesk.h"
#include "table/MyScrollView.h"
#include "tiles/CHI.h"
#include "tiles/GANG.h"
#include "tiles/PENG.h"
#include "tiles/SeatLayout.h"
#include "tiles/Sparrow.h"
#include "tiles/TileNotation.h"
#include "tiles/TypeContainer.h"

namespace {

// One fixed hand as a player writes it. Standing tiles: digit runs, each followed by m
// (characters), p (dots) or s (bamboo), in the order they join the hand; E S W N the winds, Wh Rd Gr
// the dragons. Melds: chi, peng, gang or angang (a concealed kong) joined to its tile. The winning
// tile ends in * for a self-drawn hand. A row with sameAs repeats that row exactly.
struct FixedHand {
    // Counted from 1, with 0 for a row that spells out its own hand. The reference is followed one
    // step only, so it has to name a row with its own text: row 70 holds 30 and reads
    // kFixedHands[29].
    int sameAs;
    const char* standing;
    const char* melds;
    const char* win;
};

// The position in this table is what sameAs refers to, so inserting or removing a row shifts the
// targets of later references. Standing tiles and melds make 13 tiles with a kong counted as
// three, and the winning tile is the fourteenth: row 6 has one standing E and four kongs, 1 + 4 *
// 3 = 13.
const FixedHand kFixedHands[] = {
    {0, "99m E E E S S S W W W N N", "", "N"},  // 1
    {0, "44s 333p Rd Rd Rd Gr Gr Wh Wh Wh", "", "Gr"},
    {0, "23334444888s Gr Gr", "", "Gr"},
    {0, "1112934567899m", "", "2m"},
    {0, "2233445566778m", "", "8m"},
    {0, "E", "gangW gang6p gangRd gangGr", "E"},
    {0, "1112345678999p", "", "6p"},
    {0, "2333346688s Gr Gr Gr", "", "6s*"},
    {0, "19m 11s 19p E S W N Rd Gr Wh", "", "9s*"},
    {0, "W", "pengN pengWh pengGr pengRd", "W*"},  // 10
    {0, "N N N Rd", "pengS pengE pengW", "Rd"},
    {0, "111m 9p", "peng1p peng9m peng9s", "9p"},
    {0, "666m 22244488s 22p", "", "8s*"},
    {0, "1355p", "chi7p chi7p chi1p", "2p*"},
    {0, "11m 22s", "peng3m peng3s peng3p", "1m"},
    {0, "444m 333s 777p Gr", "peng4p", "Gr"},
    {0, "5m 123789s 123789p", "", "5m"},
    {0, "5m 567s", "chi3s chi3m chi4s", "5m"},
    {0, "46m 55s", "chi4s chi4s peng5p", "5m"},
    {0, "23789s Rd Rd", "chi6s chi5s", "4s"},  // 20
    {0, "1233455788p", "chi5p", "6p"},
    {0, "1234555m", "chi7m peng9m", "6m"},
    {0, "1234566689p", "chi4p", "7p"},
    {0, "1234455678889s", "", "6s"},
    {0, "12367s S S", "chi4m peng5p", "8s"},
    {0, "11m 11133s", "peng2p peng3m", "1m"},
    {0, "45s 55p", "chi1p chi1p peng9s", "6s"},
    {0, "5m 456s 456p", "chi4m peng4m", "5m"},
    {0, "5557m 567s", "chi3s chi5p", "6m"},
    {0, "789m 456s 123p S", "pengRd", "S"},  // 30
    {0, "4677m 123s 456789p", "", "5m"},
    {0, "S Gr Gr Gr", "pengE pengWh pengW", "S"},
    {0, "N N N Gr Gr Wh Wh", "pengS pengW", "Wh"},
    {0, "E E E N", "pengW pengS pengWh", "N"},
    {0, "S S S Gr", "pengE pengRd angangWh", "Gr"},
    {0, "111s S W W W", "pengN pengE", "S"},
    {0, "Rd Gr Gr Gr", "chi7s pengWh peng1s", "Rd"},
    {0, "45s 55p", "chi4s chi4s chi4s", "6s*"},
    {0, "3388p", "peng9p peng6p gang7p", "8p"},
    {0, "4455s", "gang4m angang5m angangRd", "5s"},  // 40
    {0, "567s S", "gang9s gangWh angangW", "S"},
    {0, "1167p", "chi5p chi4p chi7p", "8p"},
    {0, "3379m", "chi1m chi3m chi5m", "8m"},
    {0, "W Wh Wh Wh", "peng9p pengGr gangN", "W"},
    {0, "99m 77788899p", "peng8m", "9p"},
    {0, "8899m 777s", "peng8p peng9p", "8m"},
    {0, "6p", "peng4p peng4m peng6m peng6s", "6p"},
    {0, "456m 456s 5p", "chi4p chi4s", "5p"},
    {0, "2m", "chi1m chi1p chi1p chi1p", "2m"},
    {0, "11133m 33s", "peng1p peng2m", "3m"},  // 50
    {0, "678m 22s 45p", "chi6m chi6m", "3p"},
    {0, "5558m", "peng9m peng7m peng6m", "8m"},
    {0, "222888m 4p", "peng6m gang2s", "4p"},
    {0, "88m 44s", "peng4p peng4m peng2p", "4s"},
    {0, "28m 369s 17p E S W N Gr Wh", "", "Rd"},
    {0, "36m 14s 258p S W N Rd Gr Wh", "", "E"},
    {0, "888899m 77s 89999p", "", "8p"},
    {0, "112266m E S S Rd Rd Rd Rd", "", "E"},
    {0, "2244566778899p", "", "5p"},
    {0, "5566m 336s 88m W W Gr Gr", "", "6s"},  // 60
    {0, "1122333455679m", "", "9m"},
    {0, "66m 99p", "peng6p gang6s gang9s", "6m"},
    {0, "666m 99s 67899p", "angang6s", "9s"},
    {0, "E E E W W W Wh", "pengRd pengS", "Wh"},
    {0, "147m 36s 22345668p", "", "9s"},
    {0, "258m 36s 147p W N Rd Gr Wh", "", "S"},
    {0, "147m 36s 258p E S N Gr Wh", "", "9s"},
    {0, "11345p N N", "angangW angangWh", "N"},
    {0, "111s E E E N", "pengRd pengGr", "N"},
    {30, nullptr, nullptr, nullptr},  // 70
    {0, "789m 89s Rd Rd", "chi7p pengS", "7s"},
    {0, "6667m 456s", "chi6m chi5p", "8m"},
    {0, "W Gr Gr Gr", "chi3m pengRd pengWh", "W"},
    {0, "5556677799m E E Wh", "", "6m"},
    {0, "77m 66677888p", "peng9s", "7m"},
    {0, "1119s 111p", "pengRd angang4s", "9s"},
    {0, "6667p", "chi6m peng8p gang9s", "8p"},
    {0, "13789s 11p", "gang9p gang9m", "2s"},
    {0, "44567m 123s 23456p", "", "1p*"},
    {0, "111m 2p", "peng3m peng2m peng1s", "2p"},  // 80
    {0, "222m 5s", "chi6m peng8m angang7s", "5s"},
    {0, "34577m 456s 34678p", "", "5p"},
    {0, "56m 33p N N N", "chi5p pengRd", "7m"},
    {0, "456m 1112245689s", "", "7s"},
    {78, nullptr, nullptr, nullptr},
    {0, "789m 1456789p", "chi4m", "1p"},
    {0, "2488s", "chi2s chi2m chi2m", "3s"},
    {0, "223344s 7p", "chi2s chi2s", "7p"},
    {0, "111222333444s E", "", "E"},
    {0, "456m 1p", "chi1m chi2m chi3m", "1p"},  // 90
    {0, "111m 11199s 11199p", "", "9p"},
    {0, "777m E E S S S W W W N N", "", "N"},
    {0, "123m 678p Rd Rd Rd Gr Gr Gr Wh", "", "Wh"},
    {0, "E E E S S S N N N N Rd Rd Rd", "", "Gr"},
    {0, "444m 33388s 22p", "angangE", "8s"},
    {0, "1122335577889p", "", "9p"},
    {88, nullptr, nullptr, nullptr},
    {89, nullptr, nullptr, nullptr},
    {90, nullptr, nullptr, nullptr},
    {0, "111m 99s E E", "pengRd gangW", "E"},  // 100
    {0, "58m 39s 147p E W S N Rd Gr", "", "Wh"},
    {0, "123m 33s E E", "chi1m chi1m", "E"},
    {0, "222333m 22s 78p", "peng1m", "9p"},
    {0, "333m 123456789p Gr", "", "Gr"},
    {0, "55m 123789s 12378p", "", "9p"},
    {0, "567m 456p Rd", "chi2p chi3p", "Rd"},
    {0, "258m 147s 36p E S W N Rd", "", "Wh"},
    {0, "258m 147s 369p N", "chi4s", "N"},
    {0, "456m 123s 789p Wh", "peng8s", "Wh"},
    {0, "222456s 23488p Wh Wh", "", "Wh"},  // 110
    {0, "456m 456s 1p", "chi4p peng6s", "1p"},
    {0, "444m 666s 555678p Rd", "", "Rd"},
    {0, "222456m 567s 678p W", "", "W"},
    {0, "11m 56767p", "chi4s peng5s", "8p"},
    {0, "123567m 56799p N N", "", "N"},
    {0, "333m 123789s 3356p", "", "7p"},
    {0, "456s 111m W", "chi1s peng3p", "W"},  // 117
};

// The codes of a run of tiles in the players' notation. The rows are fixed, so a slip is a
// programming error: it is logged and the tile left out.
std::vector<int> readTiles(const std::string& text) {
    // The loop itself steps only over spaces; for anything else readToken has to move i on. n
    // restarts at 0 for each token, so codes of an earlier token still in the buffer are not
    // inserted twice.
    std::vector<int> codes;
    int token[14];
    for (int i = 0; i < int(text.size());) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        int n = 0;
        if (TileNotation::readToken(text.c_str(), i, token, n, 14)) eng::log("测试牌型写法有误：%s", text.c_str());
        codes.insert(codes.end(), token, token + n);
    }
    return codes;
}

// The one tile a meld or a winning tile names.
int readTile(const std::string& text) {
    // Returns 0 unless the text gives exactly one code, so a run such as "45s", which names two
    // tiles, is logged and not cut to its first tile.
    const std::vector<int> codes = readTiles(text);
    if (codes.size() == 1) return codes.front();
    eng::log("测试牌型写法有误：%s", text.c_str());
    return 0;
}

}  // namespace

TestScene* TestScene::create() {
    return eng::createAndInit<TestScene>();
}

TestScene::TestScene() = default;

TestScene::~TestScene() {
    // Balances the retain in init. The pointer is still null if init stopped before the view was
    // made.
    eng::safeRelease(scrollView);
}

bool TestScene::init() {
    if (!eng::Scene::init()) return false;
    const eng::Size frame = eng::Director::get().getWinSize();
    const float W = frame.width, H = frame.height;
    // Set before any hand is listed: addPlayer and the placing methods multiply their distances by
    // it, and at its initial 0 the tiles would fall on one another.
    uiScale = designScale(frame);

    // An opaque backdrop of its own: the start picture has tiles painted on it, which would stand
    // among the listed hands.
    addChild(eng::LayerColor::create({70, 14, 14, 255}, W, H));

    scrollView = MyScrollView::create(frame, nullptr);
    if (!scrollView) return false;
    scrollView->retain();
    scrollView->setDelegate(this);
    scrollView->setDirection(eng::ScrollView::Direction::Vertical);
    scrollView->setPosition(0, 0);
    // The height starts at 0 because addPlayer takes the current content height as the top of the
    // hands listed so far.
    scrollView->setContentSize({W, 0});
    addChild(scrollView);

    for (int i = 0; i < kFanCount; ++i) fanMap[fanNamesZh[i]] = i;

    // One standing tile beside four concealed kongs, self-drawn on the five of characters.
    CNPlayer* player = createPlayer(1, 0x25);
    addGang(player, 0x21, true);
    addGang(player, 0x11, true);
    addGang(player, 0x13, true);
    addGang(player, 0x22, true);
    player->drawnSparrow = createSparrow(0x25);
    // This hand wins through hu with a drawn tile, whereas loadPlayers sets winningSparrow
    // directly.
    player->hu(player->drawnSparrow);
    addPlayer(player);
    return true;
}

void TestScene::scrollViewDidScroll(eng::ScrollView* view) {}

void TestScene::scrollViewDidZoom(eng::ScrollView* view) {}

Sparrow* TestScene::createSparrow(int code) {
    Sparrow* tile = Sparrow::create();
    tile->code = code;
    tile->direction = 0;
    tile->state = LIE;
    // Called after code, direction and state are set. Whoever changes the state later calls update
    // again, as addGang does for covered tiles.
    tile->update();
    return tile;
}

// The arguments after count are read as int and can't be checked: there have to be at least count
// of them, or the reads are undefined. createPlayer(1, 0x25) reads one code and hands a list of
// one to the other overload.
CNPlayer* TestScene::createPlayer(int count, ...) {
    std::vector<int> codes;
    va_list args;
    va_start(args, count);
    for (int k = 0; k < count; ++k) codes.push_back(va_arg(args, int));
    va_end(args);
    return createPlayer(codes);
}

CNPlayer* TestScene::createPlayer(const std::vector<int>& codes) {
    CNPlayer* player = CNPlayer::create();
    player->situation = GameApp::getDesk();  // the hands are judged beside the table in play
    CNAI* brain = CNAI::create();
    // The scene's list keeps the brain alive, since the player's cnAI does not. This comes before
    // the test for an empty hand, so a player without tiles has a brain too.
    brains.pushBack(brain);
    player->cnAI = brain;
    if (codes.empty()) return player;
    for (int code : codes) player->hand.pushBack(createSparrow(code));
    // Creation order is kept here, and loadPlayers lists the hands in that order.
    builtPlayers.pushBack(player);
    return player;
}

// The code is the lowest tile of the chow, so it can be a seven at most: "chi7p" gives seven,
// eight and nine of dots. The CHI holds plain pointers, and its tiles join the scene when
// addPlayer makes them children of the scroll view.
void TestScene::addChi(CNPlayer* player, int code) {
    CHI* chi = CHI::create();
    chi->first = createSparrow(code);
    chi->second = createSparrow(code + 1);
    chi->third = createSparrow(code + 2);
    player->chiArray.pushBack(chi);
}

void TestScene::addPeng(CNPlayer* player, int code) {
    PENG* peng = PENG::create();
    peng->first = createSparrow(code);
    peng->second = createSparrow(code);
    peng->third = createSparrow(code);
    player->pengArray.pushBack(peng);
}

void TestScene::addGang(CNPlayer* player, int code, bool concealed) {
    GANG* gang = GANG::create();
    gang->first = createSparrow(code);
    gang->second = createSparrow(code);
    gang->third = createSparrow(code);
    gang->fourth = createSparrow(code);
    if (concealed) {
        // The fourth tile stays face up. placeKong raises it above the second, so a concealed kong
        // still shows which tile it is made of.
        for (Sparrow* tile : {gang->first, gang->second, gang->third}) {
            tile->state = COVER;
            tile->update();
        }
    }
    player->gangArray.pushBack(gang);
}

void TestScene::place(Sparrow* tile, float& x, float y) const {
    tile->setPosition(x, y);
    x += 76 * uiScale;
}

// The fourth tile lies on the second, raised.
void TestScene::placeKong(Sparrow* const tiles[4], float& x, float y) const {
    // A kong takes the width of three tiles, because the fourth does not move x. At uiScale 1 and
    // x = 50 the tiles lie at 50, 126 and 202, the fourth at 126 and 56 higher, and x ends at 278.
    const float step = 76 * uiScale;
    tiles[0]->setPosition(x, y);
    x += step;
    tiles[1]->setPosition(x, y);
    tiles[3]->setPosition(x, y + 56 * uiScale);
    x += step;
    tiles[2]->setPosition(x, y);
    x += step;
}

void TestScene::addPlayer(CNPlayer* player) {
    // Entered first so that n below includes this hand. There is no check for a repeat here;
    // loadPlayers makes that check before calling.
    shownPlayers.pushBack(player);
    const float n = float(shownPlayers.size());
    const float s = uiScale, row = 156 * s;
    const eng::Size frame = eng::Director::get().getWinSize();

    // The evaluation comes before the layout, which reads types to group the tiles and fanFlags to
    // write the names. Without a winning tile it is skipped and the hand is laid out from whatever
    // the player already holds.
    if (player->winningSparrow) {
        player->getSparrowType();
        player->getFan();
    }

    // The margin and the gaps between melds are frame points: they do not scale.
    float x = 50;
    // The old height has to be read before it is replaced below. A hand takes a band of two rows,
    // and y starts in the middle of the upper one. At scale 1 a row is 156: the first hand starts
    // at 0 + 312 - 78 = 234, the second at 312 + 234 = 546. Bands grow upward, so hands already
    // listed keep their positions.
    float y = scrollView->getContentSize().height + 2 * row - row / 2;
    scrollView->setContentSize({frame.width, n * 2 * row});
    // Lines up the top of the content with the top of the view, so the hand just added is in
    // sight. With a frame 720 high and three hands at scale 1, the offset is 720 - 936 = -216.
    scrollView->setContentOffset({0, frame.height - n * 2 * row}, false);

    // Tiles become children here, from the player's own lists; the placing further down only sets
    // positions. A tile reached only through the decomposition would therefore not be drawn.
    for (CHI* chi : player->chiArray)
        for (Sparrow* tile : {chi->first, chi->second, chi->third}) scrollView->addChild(tile);
    for (PENG* peng : player->pengArray)
        for (Sparrow* tile : {peng->first, peng->second, peng->third}) scrollView->addChild(tile);
    for (GANG* gang : player->gangArray)
        for (Sparrow* tile : {gang->first, gang->second, gang->third, gang->fourth}) scrollView->addChild(tile);
    for (Sparrow* tile : player->hand) scrollView->addChild(tile);
    if (player->winningSparrow) scrollView->addChild(player->winningSparrow);

    y -= 68 * s;
    // x and y are captured by reference, so the groups placed after the melds continue where these
    // end.
    const auto placeMelds = [&](const eng::RefVector<CHI>& chows, const eng::RefVector<PENG>& pungs,
                                const eng::RefVector<GANG>& kongs) {
        for (CHI* chi : chows) {
            for (Sparrow* tile : {chi->first, chi->second, chi->third}) place(tile, x, y);
            x += 50;
        }
        for (PENG* peng : pungs) {
            for (Sparrow* tile : {peng->first, peng->second, peng->third}) place(tile, x, y);
            x += 50;
        }
        for (GANG* gang : kongs) {
            Sparrow* const tiles[4] = {gang->first, gang->second, gang->third, gang->fourth};
            placeKong(tiles, x, y);
            x += 50;
        }
    };
    // A negative index means the name was not found, and it is tested before fanFlags is indexed.
    // A hand scored with this pattern is shown as held, even if a decomposition exists.
    const int chainedPairs = fanIndex("连七对");
    const bool chained = chainedPairs >= 0 && player->fanFlags[chainedPairs] == 1;
    if (!player->types.empty() && !chained) {
        // Order in the row: declared chows, pungs and kongs, then the hand's own triplets, its
        // runs and the pair. The winning tile is not set apart here; it stands in the group that
        // took it.
        const TypeContainer* first = player->types.front();
        placeMelds(first->chiList, first->pengList, first->gangList);
        for (PENG* ke : first->keList)
            for (Sparrow* tile : {ke->first, ke->second, ke->third}) place(tile, x, y);
        for (CHI* shun : first->shunList)
            for (Sparrow* tile : {shun->first, shun->second, shun->third}) place(tile, x, y);
        for (Sparrow* tile : first->jiang) place(tile, x, y);
    } else {
        // With no decomposition to follow, the standing tiles keep the order of the hand and the
        // winning tile lies at the end after a small gap. It needs no place(), since x is reset
        // for the names.
        placeMelds(player->chiArray, player->pengArray, player->gangArray);
        for (Sparrow* tile : player->hand) place(tile, x, y);
        x += 10;
        if (player->winningSparrow) player->winningSparrow->setPosition(x, y);
    }

    // The names stand high enough in the band that the lowest band's show whole at the list's end.
    x = 50;
    // For the first band at scale 1, y has gone from 234 to 166 and now drops 126 to 40. A
    // 55-point name centred there reaches from about 12 to 68, inside the band.
    y -= row - 30 * s;
    // The last index of the pattern table is not visited, so its name is not written even if its
    // flag is set.
    for (int i = 0; i < kFanCount - 1; ++i) {
        if (!player->fanFlags[i]) continue;
        eng::Label* name = eng::Label::createWithSystemFont(fanNamesZh[i], "HYXingKaiJ.ttf", 55 * s, {},
                                                            eng::TextHAlignment::Left);
        name->setAnchorPoint({0, 0.5f});
        name->setPosition(x, y);
        scrollView->addChild(name);
        x += 250 * s;
    }
}

// Works in two passes: the hands are built in full, then listed. The hand from init is in
// builtPlayers as well but is already shown, so it is passed over. Row 117 is listed last and ends
// up on top. A further call builds the fixed hands anew and adds them again.
void TestScene::loadPlayers() {
    for (const FixedHand& row : kFixedHands) {
        // The row is resolved before its texts are read, because a repeating row has null
        // pointers, which neither the stream nor std::string may be given.
        const FixedHand& hand = row.sameAs ? kFixedHands[row.sameAs - 1] : row;
        CNPlayer* player = createPlayer(readTiles(hand.standing));
        std::istringstream melds(hand.melds);
        for (std::string meld; melds >> meld;) {
            // Matches only at the start of the word, so "angang5m" is not taken for a "gang". The
            // substr lengths drop just the prefix and leave "5m" for readTile.
            const auto startsWith = [&](const char* word) { return meld.rfind(word, 0) == 0; };
            if (startsWith("chi")) addChi(player, readTile(meld.substr(3)));
            else if (startsWith("peng")) addPeng(player, readTile(meld.substr(4)));
            else if (startsWith("angang")) addGang(player, readTile(meld.substr(6)), true);
            else if (startsWith("gang")) addGang(player, readTile(meld.substr(4)), false);
            else eng::log("测试牌型写法有误：%s", meld.c_str());
        }
        std::string win = hand.win;
        const bool selfDrawn = !win.empty() && win.back() == '*';
        // The star has to go before the tile is read: "6s*" becomes "6s" with selfDrawn set.
        if (selfDrawn) win.pop_back();
        player->winningSparrow = createSparrow(readTile(win));
        // Drawn and winning tile are one object, not two equal tiles, so addPlayer adds it to the
        // view once as the winning tile.
        if (selfDrawn) player->drawnSparrow = player->winningSparrow;
    }
    // Iterating is unaffected by the calls, as addPlayer appends to shownPlayers and not to the
    // list being walked.
    for (CNPlayer* player : builtPlayers)
        if (!shownPlayers.contains(player)) addPlayer(player);
}
