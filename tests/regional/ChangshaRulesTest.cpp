// The Changsha rules on the base player: the win test and its patterns, the starting-hand small
// wins, the ready tests, the replacement kong and the brain's wrappers.
#include "RegionalFixture.h"
#include "ai/AI.h"

namespace {

// Fixture for the rules that Player answers itself. Tests write a position in tile notation, call
// one rule and check its result and what it left behind in the hand, the melds, the drawn tile and
// the winning tile. The win and ready tables also run the same position through the regref
// reference, so the player and the reference are held to one expected value.
class ChangshaRules : public RegionalTest {
protected:
    // Seats a new player. Melds are a comma-separated list such as "pung 1p, kong E", and their
    // order matters to the tests that check the row of meld names. Leaving out the last argument
    // gives a player without a drawn tile, which several rules treat as a different case.
    Player* player(const std::string& h, const std::string& melds = "", const std::string& drawn = "") {
        return seat(Player::create(), h, melds, drawn);
    }
};

// Each row isolates one route to a win or one reason for refusal: sets with a 2-5-8 pair, all
// triplets, one suit, all 2-5-8 tiles, seven pairs, and a single tile beside four melds.
// Neighbouring rows often differ in a single tile or meld, so a failure points to the condition
// that changed.
TEST_F(ChangshaRules, WinTest) {
    struct Case {
        const char* hand;
        const char* melds;
        const char* drawn;  // held: the tile tested
        const char* tile;   // a discard offered, when nothing is drawn
        bool wins;
        const char* why;
    };
    // A winning row adds up to fourteen tiles with each meld counted as three, even a kong. For
    // example, 444s 777m 3p is seven tiles, the pung and the kong add six, and the discard makes
    // fourteen. Keep to that sum when adding a row that should win.
    const Case cases[] = {
        {"123p 444s 777m EEE 3p", "", "", "3p", false, "mixed suits with a chow need a 2-5-8 pair"},
        {"123p 444s 777m EEE 5p", "", "", "5p", true, "a pair of 5s"},
        {"123p 444s 777m EEE 2p", "", "", "2p", true, "a pair of 2s"},
        {"123p 444s 777m Rd Rd Rd 8m", "", "", "8m", true, "a pair of 8s"},
        {"111p 444s 777m EEE 3p", "", "", "3p", true, "all triplets take any pair"},
        {"444s 777m 3p", "pung 1p, kong E", "", "3p", true, "declared pungs and kongs count as triplets"},
        {"444s 789m 3p", "pung 1p, kong E", "", "3p", false, "one chow breaks all pungs"},
        {"123p 456p 789p 111p 3p", "", "", "3p", true, "one suit takes any pair"},
        {"456p 789p 3p", "chi 123p, pung 1p", "", "3p", true, "one suit counts the melds too"},
        {"456p 789p 3p", "chi 123s, pung 1p", "", "3p", false, "a meld of another suit"},
        {"258p 258s 258m 2p 5s 8m Rd", "", "S", "", true, "fourteen 2-5-8 tiles, any shape"},
        {"258p 258s 258m 2p 5s 8m Rd", "", "", "2p", true, "thirteen and a 2-5-8 discard"},
        {"258p 258s 258m 2p 5s 8m Rd", "", "", "3p", false, "the discard must be a 2-5-8 tile"},
        {"258p 258s 258m 2p", "chi 234p", "5s", "", false, "a declared chow never counts"},
        {"258p 258s 258m 2p", "pung 5m", "5s", "", true, "a 2-5-8 pung counts three"},
        {"11p 33p 5555s 77m 99m E", "", "E", "", true, "seven pairs, a four counting two"},
        {"111p 33p 55s 77s 99m EE", "", "", "1p", true, "seven pairs with a four made by the discard"},
        {"111p 33p 77s 99s 99m EE", "", "S", "", false, "three of a code make no pair"},
        {"3p", "chi 123p, pung 4s, pung 7m, chi 345s", "", "3p", true, "four melds, a discard of the single"},
        {"3p", "chi 123p, pung 4s, pung 7m, chi 345s", "3p", "", false, "a drawn single wins only by the other steps"},
        {"5p", "chi 123p, pung 4s, pung 7m, chi 345s", "5p", "", true, "a drawn 2-5-8 single makes the pair"},
        {"3p", "pung 1p, pung 4s, pung 7m, pung E", "3p", "", true, "a drawn single onto four pungs"},
        {"123p 456s 789m EE 5p", "", "", "", false, "no tile at all"},
    };
    for (const Case& c : cases) {
        // A fresh player for each row keeps a drawn or winning tile of one row from reaching the
        // next.
        Player* p = player(c.hand, c.melds, c.drawn);
        // An empty tile column becomes a null discard, which canHu must accept both when a tile is
        // drawn and when there is none. The reference takes code 0 for the same case.
        Sparrow* offered = *c.tile ? discard(c.tile) : nullptr;
        EXPECT_EQ(p->canHu(offered), c.wins) << c.why << ": " << c.hand << " / " << c.melds;
        EXPECT_EQ(regref::changshaCanHu(refSeat(p), offered ? offered->code : 0), c.wins) << "reference: " << c.why;
    }
}

// While a drawn tile is held, the argument is ignored. The first hand wins on its drawn 5p
// although 9s is passed, and the second fails on its drawn 9s although 5p would have made the
// pair.
TEST_F(ChangshaRules, WinTestTakesTheDrawnTileOverTheArgument) {
    Player* p = player("123p 444s 777m EEE 5p", "", "5p");
    EXPECT_TRUE(p->canHu(discard("9s")));
    EXPECT_TRUE(p->canHu(nullptr));
    Player* q = player("123p 444s 777m EEE 5p", "", "9s");
    EXPECT_FALSE(q->canHu(discard("5p")));
}

// Among the honours, the red dragon and the south wind count as 2-5-8 tiles and the other five do
// not. That is why the win and ready tables can use Rd and S to fill up a hand of 2-5-8 tiles.
TEST_F(ChangshaRules, JiangTiles) {
    for (const char* t : {"2p", "5s", "8m", "Rd", "S"}) EXPECT_TRUE(tile(t)->isJiang()) << t;
    for (const char* t : {"1p", "3s", "9m", "Wh", "Gr", "E", "W", "N"}) EXPECT_FALSE(tile(t)->isJiang()) << t;
}

// The pattern tests need the fourteenth tile from somewhere: the drawn tile or the winning tile
// that hu() records. With neither, thirteen tiles match no pattern, so a caller must record the
// win before asking which pattern it was.
TEST_F(ChangshaRules, WinPatterns) {
    Player* pungs = player("111p 444s 777m EEE 3p", "", "3p");
    EXPECT_TRUE(pungs->isPengPengHu());
    Player* pungsWon = player("111p 444s 777m EEE 3p");
    EXPECT_FALSE(pungsWon->isPengPengHu()) << "the hand alone";
    pungsWon->hu(discard("3p"));
    EXPECT_TRUE(pungsWon->isPengPengHu()) << "with the recorded winning tile";

    // Thirteen tiles that lack a second E. After the win the pairs are 1p, 3p, 5s, 7m and E, which
    // is five, and the four 4s add two more to make seven.
    Player* pairs = player("11p 33p 55s 77m 4444s E");
    EXPECT_FALSE(pairs->isSevenCoupleHu()) << "thirteen tiles";
    EXPECT_FALSE(pairs->isLongSevenCoupleHu()) << "no winning tile recorded";
    pairs->hu(discard("E"));
    EXPECT_TRUE(pairs->isSevenCoupleHu()) << "the four counts two pairs";
    EXPECT_FALSE(pairs->isLongSevenCoupleHu()) << "the four is not of the winning code";
    // Here the four is completed by the winning tile: 444s and the won 4s give two pairs, and the
    // five other pairs bring the count to seven. The long form still fails, because it looks for
    // four copies within the hand.
    Player* made = player("11p 33p 55s 77m EE 444s");
    made->hu(discard("4s"));
    EXPECT_TRUE(made->isSevenCoupleHu());
    EXPECT_FALSE(made->isLongSevenCoupleHu()) << "the hand itself must hold the four";

    // The winning tile is preferred to the drawn tile for seven pairs, the other way for all pungs.
    Player* both = player("11p 33p 55s 77m 99m EE 4s", "", "9s");
    // Set directly instead of through hu(), so that the winning and the drawn tile differ. The 4s
    // pairs the single and gives seven pairs, while the drawn 9s would leave only six.
    both->winningSparrow = tile("4s");
    EXPECT_TRUE(both->isSevenCoupleHu());
    Player* bothPungs = player("111p 444s 777m EEE 3p", "", "3p");
    // The reverse case: the drawn 3p completes the pair beside four triplets, and the 9s would
    // leave two single tiles.
    bothPungs->winningSparrow = tile("9s");
    EXPECT_TRUE(bothPungs->isPengPengHu());
}

// These two pattern tests are not pure queries. When a tile is drawn they can write
// winningSparrow, so asking them changes what later pattern tests on the same player see.
TEST_F(ChangshaRules, JiangAndOneSuitPatternsAdoptTheDrawnTile) {
    Player* p = player("258p 258s 258m 2p 5s 8m Rd", "", "S");
    EXPECT_TRUE(p->isJiangJiangHu());
    EXPECT_EQ(p->winningSparrow, p->drawnSparrow) << "the drawn tile becomes the winning tile";

    Player* flush = player("123p 456p 789p 111p 3p", "", "3p");
    EXPECT_TRUE(flush->isQingYiSeHu());
    Player* mixed = player("123p 456p 789p 111s 3p", "", "3p");
    EXPECT_FALSE(mixed->isQingYiSeHu());
    // All fourteen tiles are honours, so a test that merely compared tile rows would accept them.
    // The one-suit pattern has to exclude honours explicitly.
    Player* honours = player("EEE SSS WWW NN Wh Wh", "", "Wh");
    EXPECT_FALSE(honours->isQingYiSeHu()) << "an honour row is no suit";

    // Emptying the journal first ensures that the message found below was logged by these calls
    // and not by earlier ones.
    eng::clearLogJournal();
    Player* none = player("123p 456p 789p 111p 3p");
    EXPECT_FALSE(none->isJiangJiangHu());
    EXPECT_FALSE(none->isQingYiSeHu());
    EXPECT_TRUE(eng::logJournalContains("没找到胡的牌"));
    // Without a drawn tile there is nothing to adopt, so both tests log, answer false and leave
    // the winning tile null.
    EXPECT_EQ(none->winningSparrow, nullptr);
}

// The pattern needs three things together: four melds, a single tile left in the hand and a win on
// another player's discard. The second player breaks the last condition and the third player the
// first one.
TEST_F(ChangshaRules, FourMeldsSingleWait) {
    Player* p = player("3p", "chi 123p, pung 4s, pung 7m, chi 345s");
    p->hu(discard("3p"));
    EXPECT_TRUE(p->isAllRequestPeople());
    Player* drawn = player("3p", "chi 123p, pung 4s, pung 7m, chi 345s", "3p");
    // Passing the player's own drawn tile to hu() is what marks this win as self-drawn; the tiles
    // are the same as in the case above.
    drawn->hu(drawn->drawnSparrow);
    EXPECT_FALSE(drawn->isAllRequestPeople()) << "self-drawn";
    Player* three = player("3p", "chi 123p, pung 4s, pung 7m");
    three->hu(discard("3p"));
    EXPECT_FALSE(three->isAllRequestPeople());
}

TEST_F(ChangshaRules, SmallWins) {
    // The drawn tile is counted with the hand. EE and the drawn E are three and add nothing,
    // whereas EEE and the drawn E in the next case are a second four.
    EXPECT_EQ(player("1111p 234s 567m EE", "", "E")->getFourSparrowCount(), 1);
    EXPECT_EQ(player("1111p 234s 567m EEE", "", "E")->getFourSparrowCount(), 2);

    EXPECT_EQ(player("1346679p 13s 46m 9m", "pung 5s")->getJiangCount(), 0) << "melds are not counted";
    // The hand supplies 2p and 5s and the drawn 8m is the third.
    EXPECT_EQ(player("2p 5s 79m", "", "8m")->getJiangCount(), 3);

    EXPECT_TRUE(player("123p 456p 789s E", "", "1s")->isQueYiSe()) << "no characters";
    EXPECT_FALSE(player("123p 456s 789m E", "", "1s")->isQueYiSe());
    EXPECT_FALSE(player("123p 456s E", "chi 789m", "1s")->isQueYiSe()) << "a meld fills the suit";

    // The pattern wants exactly two triplets. Three are refused, so the count must not be loosened
    // to "at least two".
    EXPECT_TRUE(player("1111p 222s 3m", "")->isLiuLiuShun()) << "a four counts as one triplet";
    EXPECT_FALSE(player("111p 222s 333m")->isLiuLiuShun()) << "three triplets";
    EXPECT_TRUE(player("111p 22s 3m", "", "2s")->isLiuLiuShun()) << "with the drawn tile";

    // Four complete sets and one loose 2-5-8 tile, judged on the thirteen dealt tiles. Any drawn
    // tile makes the test fail, even though the thirteen in hand still fit.
    EXPECT_TRUE(player("123p 456p 789s 111m 5s")->isSmallHu());
    EXPECT_FALSE(player("123p 456p 789s 111m 5s", "", "E")->isSmallHu()) << "the dealer's fourteen tiles";
    EXPECT_FALSE(player("123p 456p 789s 111m 3s")->isSmallHu()) << "the loner is no 2-5-8 tile";
    // Taking 111m as a set leaves the fourth 1m as the loose tile, and a 1 is no 2-5-8 tile.
    EXPECT_FALSE(player("123p 456p 789s 1111m")->isSmallHu());

    // The 9m pung adds nothing, because no fourth 9m is in the hand.
    Player* gen = player("1111p 2s 345m", "pung 2s, pung 9m");
    EXPECT_EQ(gen->getGenCount(), 1 + 1) << "the four in hand, and the 2s pung with a 2s in hand";
}

TEST_F(ChangshaRules, ReadyTests) {
    struct Case {
        const char* hand;
        const char* melds;
        const char* list;  // the list tested; empty: the hand
        bool ready;
    };
    // Ready means that some tile would complete the hand. In the 3p row the only completing pair
    // is one of 3s, and in the last row a third 5p would leave EE as the pair; neither is a 2-5-8
    // pair.
    const Case cases[] = {
        {"11p 33p 55s 77m 99m EE S", "", "", true},      // six pairs
        {"11p 33p 55s 77m 99m EE S", "", "123p", true},  // whatever the list
        {"258p 258s 258m 2p 5s 8m Rd", "", "", true},    // thirteen 2-5-8 tiles
        {"258p 258s 258m 2p", "pung 5m", "", true},      // with a 2-5-8 pung
        {"123p 456s 789m EEE 5p", "", "", true},         // waits on the 5 of dots
        {"123p 456s 789m EEE 3p", "", "", false},        // the pair would be 3s
        {"123p 456s 789m 11p 5s", "", "", false},        // only a 2-5-8 pair counts here
        {"123p 456s 789m EE 55p", "", "", false},        // honours are not tried
    };
    for (const Case& c : cases) {
        Player* p = player(c.hand, c.melds);
        // An empty list column stands for the player's own hand. The separate list matters because
        // the set test works on the list passed in, while six pairs are looked for in the player's
        // hand.
        const std::vector<Sparrow*> list = *c.list ? hand(c.list) : p->hand.plain();
        EXPECT_EQ(p->isTing(list), c.ready) << c.hand << " / " << c.list;
        EXPECT_EQ(regref::changshaIsTing(refSeat(p), codes(list)), c.ready) << "reference: " << c.hand;
    }
}

TEST_F(ChangshaRules, ReadyAfterKong) {
    // After a kong of the 2s of characters the rest waits on a pair of 5s.
    Player* p = player("123p 456s 222m 5p", "pung E", "2m");
    // The kong takes all four 2m, three from the hand and the drawn one. What stays is 123p 456s
    // 5p, two sets and a single 5, beside the pung of E.
    EXPECT_TRUE(p->isTingAfterGang(p->drawnSparrow));
    Player* q = player("123p 456s 78m 999m 3p", "", "9m");
    EXPECT_FALSE(q->isTingAfterGang(q->drawnSparrow)) << "the drawn tile leaves with its code";
    // Six pairs in the own hand answer whatever the kong leaves.
    Player* pairs = player("11p 33p 55s 77m 99m EE S");
    EXPECT_TRUE(pairs->isTingAfterGang(tile("1p")));

    eng::clearLogJournal();
    // A null tile is answered with false and a log entry, so callers may pass drawnSparrow without
    // checking it first.
    EXPECT_FALSE(p->isTingAfterGang(nullptr));
    EXPECT_TRUE(eng::logJournalContains("cangGang s为NULL"));
}

// The test asks for three copies in the hand besides the tile offered. Whose turn it is also
// matters: a drawn tile in hand rules out claiming a discard, but the drawn tile itself may
// complete the kong.
TEST_F(ChangshaRules, ReplacementKongTest) {
    EXPECT_TRUE(player("444p 12s", "", "")->canBuZhang(discard("4p")));
    EXPECT_FALSE(player("444p 12s", "", "9s")->canBuZhang(discard("4p"))) << "a discard while a drawn tile is held";
    Player* own = player("444p 12s", "", "4p");
    EXPECT_TRUE(own->canBuZhang(own->drawnSparrow));
    EXPECT_FALSE(player("44p 12s", "")->canBuZhang(discard("4p")));

    eng::clearLogJournal();
    EXPECT_FALSE(own->canBuZhang(nullptr));
    EXPECT_TRUE(eng::logJournalContains("cangGang s为NULL"));
}

TEST_F(ChangshaRules, ReplacementKongOfADiscard) {
    Player* p = player("444p 12s 9m", "pung E");
    Sparrow* four = discard("4p");
    // Claiming a discard moves three 4p out of the hand and puts the claimed tile in the fourth
    // slot. The tile also takes over the claimer's seat as its direction.
    p->bu(four);
    ASSERT_EQ(p->gangArray.size(), 1u);
    const GANG* kong = p->gangArray[0];
    EXPECT_EQ(kong->fourth, four);
    EXPECT_EQ(four->direction, p->seat);
    EXPECT_EQ(codes(p->hand), handparse::parseTiles("12s 9m"));
    // The names run parallel to the melds and the new kong goes to the end, so this row has to be
    // kept in step whenever a meld array changes.
    EXPECT_EQ(names(p), (std::vector<std::string>{"PENG", "GANG"}));
    for (const Sparrow* t : {kong->first, kong->second, kong->third, kong->fourth}) {
        EXPECT_EQ(t->state, LIE);
        EXPECT_FALSE(t->isBig);
    }
}

TEST_F(ChangshaRules, ReplacementKongConcealed) {
    // Three in hand and the fourth drawn: all four face up, the kong last in the meld row.
    Player* p = player("444p 12s", "pung E, chi 789m", "4p");
    // Kept before the call, because bu() clears drawnSparrow once the tile has moved into the
    // kong.
    Sparrow* drawn = p->drawnSparrow;
    const int gangKind = p->gangKind;
    p->bu(drawn);
    ASSERT_EQ(p->gangArray.size(), 1u);
    const GANG* kong = p->gangArray[0];
    for (const Sparrow* t : {kong->first, kong->second, kong->third, kong->fourth}) EXPECT_EQ(t->state, LIE);
    EXPECT_EQ(kong->fourth, drawn);
    EXPECT_EQ(p->drawnSparrow, nullptr);
    EXPECT_EQ(p->gangKind, gangKind) << "the replacement kong leaves the kong kind alone";
    EXPECT_EQ(names(p), (std::vector<std::string>{"PENG", "CHI", "GANG"}));
    EXPECT_EQ(codes(p->hand), handparse::parseTiles("12s"));
}

TEST_F(ChangshaRules, ReplacementKongOfFourInHandKeepsTheDrawnTileUnsorted) {
    Player* p = player("4444p 56s 7m", "", "1p");
    Sparrow* drawn = p->drawnSparrow;
    // The kong is made from the hand alone, so the unrelated drawn 1p has to go somewhere. It
    // joins the hand and drawnSparrow is cleared; otherwise the tile would be counted twice or
    // lost.
    p->bu(p->hand[0]);
    ASSERT_EQ(p->gangArray.size(), 1u);
    EXPECT_EQ(codes(p->hand), handparse::parseTiles("56s 7m 1p")) << "the drawn tile at the end, out of order";
    EXPECT_EQ(p->hand.back(), drawn);
    EXPECT_EQ(p->drawnSparrow, nullptr);
    const GANG* kong = p->gangArray[0];
    for (const Sparrow* t : {kong->first, kong->second, kong->third, kong->fourth}) EXPECT_EQ(t->code, 4);
}

TEST_F(ChangshaRules, AddedReplacementKongRemovesTheFirstPungName) {
    // The second pung (of 4s) becomes the kong, yet the first "PENG" name goes.
    Player* p = player("12s 9m", "pung E, chi 789m, pung 4p", "4p");
    PENG* east = p->pengArray[0];
    PENG* fours = p->pengArray[1];
    Sparrow* drawn = p->drawnSparrow;
    // The three tiles are noted now because the pung leaves pengArray during bu(). The kong must
    // reuse these same objects in the same slots, not equal tiles from elsewhere.
    Sparrow* pungTiles[3] = {fours->first, fours->second, fours->third};
    p->bu(drawn);
    ASSERT_EQ(p->gangArray.size(), 1u);
    const GANG* kong = p->gangArray[0];
    EXPECT_EQ(kong->first, pungTiles[0]);
    EXPECT_EQ(kong->second, pungTiles[1]);
    EXPECT_EQ(kong->third, pungTiles[2]);
    EXPECT_EQ(kong->fourth, drawn);
    ASSERT_EQ(p->pengArray.size(), 1u);
    EXPECT_EQ(p->pengArray[0], east);
    // The row starts as PENG, CHI, PENG. Dropping the first PENG and appending the kong gives CHI,
    // PENG, GANG, while pengArray loses its second entry and keeps the pung of E.
    EXPECT_EQ(names(p), (std::vector<std::string>{"CHI", "PENG", "GANG"}));
}

TEST_F(ChangshaRules, AddedReplacementKongWithAHandTile) {
    Player* p = player("4p 12s", "pung 4p", "9m");
    Sparrow* handFour = p->hand[0];
    Sparrow* drawn = p->drawnSparrow;
    // The fourth tile comes from the hand and not from the draw, so the drawn 9m takes the freed
    // place at the end of the hand.
    p->bu(handFour);
    ASSERT_EQ(p->gangArray.size(), 1u);
    EXPECT_EQ(p->gangArray[0]->fourth, handFour);
    EXPECT_TRUE(p->pengArray.empty());
    EXPECT_EQ(p->hand.back(), drawn);
    EXPECT_EQ(codes(p->hand), handparse::parseTiles("12s 9m"));
}

TEST_F(ChangshaRules, ReplacementKongOfAnOwnTileWithoutADraw) {
    // A four in the hand, or a hand tile onto a pung, while no tile is drawn.
    Player* four = player("4444p 12s");
    four->bu(four->hand[0]);
    ASSERT_EQ(four->gangArray.size(), 1u);
    EXPECT_EQ(codes(four->hand), handparse::parseTiles("12s"));
    const GANG* kong = four->gangArray[0];
    // With no drawn tile the fourth slot must be filled from the hand as well, since all four
    // copies are there.
    EXPECT_NE(kong->fourth, nullptr);
    for (const Sparrow* t : {kong->first, kong->second, kong->third, kong->fourth}) EXPECT_EQ(t->code, 4);

    Player* onto = player("4p 12s", "pung 4p");
    Sparrow* handFour = onto->hand[0];
    onto->bu(handFour);
    ASSERT_EQ(onto->gangArray.size(), 1u);
    EXPECT_EQ(onto->gangArray[0]->fourth, handFour);
    EXPECT_EQ(codes(onto->hand), handparse::parseTiles("12s"));
    // The pung was the only meld, so its name gives way to the kong's and the row still has one
    // entry.
    EXPECT_EQ(names(onto), (std::vector<std::string>{"GANG"}));
}

// bu() repeats the test itself and does not rely on the caller having asked. A refusal logs and
// changes nothing: the hand, the drawn tile and the melds stay as they were.
TEST_F(ChangshaRules, ReplacementKongRefusesWhatTheTestRefuses) {
    Player* p = player("44p 12s", "", "9m");
    eng::clearLogJournal();
    p->bu(discard("4p"));
    p->bu(nullptr);
    EXPECT_TRUE(p->gangArray.empty());
    EXPECT_EQ(codes(p->hand), handparse::parseTiles("44p 12s"));
    EXPECT_NE(p->drawnSparrow, nullptr);
    EXPECT_TRUE(eng::logJournalContains("不能补这张牌"));
    EXPECT_TRUE(eng::logJournalContains("cangGang s为NULL"));
}

// The decision wrappers need a brain and answer false or null until setAI() is called. After that
// they return the brain's opinion of the current hand.
TEST_F(ChangshaRules, WrappersAskTheBrain) {
    Player* p = player("45p 9s E", "", "");
    EXPECT_FALSE(p->isChi(discard("3p")));
    EXPECT_FALSE(p->isHu(discard("3p")));
    EXPECT_EQ(p->getOutSparrow(), nullptr) << "no brain, no discard";
    // The counts need no brain.
    EXPECT_EQ(p->getChiSparrow(discard("3p")).size(), 2u);
    EXPECT_EQ(p->caculateSentence(), 0);

    AI* brain = AI::create();
    p->setAI(brain);
    EXPECT_TRUE(p->isChi(discard("3p")));
    // This hand cannot win on 3p, yet the answer is true: isHu() asks whether the brain wants the
    // win, and canHu() decides whether there is one.
    EXPECT_TRUE(p->isHu(discard("3p")));
    EXPECT_NE(p->getOutSparrow(), nullptr);
    Player* kong = player("444p 123s 567s", "", "");
    // One brain serves both players, as it is handed the tiles to judge.
    kong->setAI(brain);
    EXPECT_TRUE(kong->isGang(discard("4p")));
    // The hand already holds three sets. A pung leaves a spare 4p and still gives three, whereas a
    // kong uses all four copies and loses none.
    EXPECT_FALSE(kong->isPeng(discard("4p"))) << "a pung of the 4s adds no set";
}

// order() sorts the list in place by dots, bamboo, characters and honours, and must cope with
// lists too short to sort.
TEST_F(ChangshaRules, OrderAndTileHandling) {
    std::vector<Sparrow*> none;
    Player::order(none);
    EXPECT_TRUE(none.empty());
    std::vector<Sparrow*> one = tiles("5s");
    Sparrow* only = one[0];
    Player::order(one);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0], only);
    std::vector<Sparrow*> some = tiles("9m 1p E 5s");
    Player::order(some);
    EXPECT_EQ(codes(some), handparse::parseTiles("1p 5s 9m E"));

    Player* p = player("123p", "", "4p");
    p->showSparrow();
    p->hand[0]->setGray(true);
    // Hiding undoes the showing for the hand and the drawn tile alike, but it resets only the
    // state.
    p->hideSparrow();
    for (const Sparrow* t : p->hand) EXPECT_EQ(t->state, STAND);
    EXPECT_EQ(p->drawnSparrow->state, STAND);
    EXPECT_TRUE(p->hand[0]->isGray) << "the gray flag is left alone";

    Player* dealt = seat(Player::create(), "");
    dealt->getSparrows(tiles("9m 1p 5s"));
    EXPECT_EQ(codes(dealt->hand), handparse::parseTiles("9m 1p 5s")) << "dealt as given, unsorted";
    EXPECT_EQ(dealt->drawnSparrow, nullptr);
    for (const Sparrow* t : dealt->hand) {
        EXPECT_EQ(t->playerDelegate, dealt);
        EXPECT_TRUE(t->isBig) << "seat 0 shows large tiles";
    }

    Player* melded = player("12s", "pung 4p", "9m");
    // Adding the pung tile first gives it a parent for removeAllChild() to clear.
    melded->addChild(melded->pengArray[0]->first);
    melded->removeAllChild();
    EXPECT_EQ(melded->pengArray[0]->first->getParent(), nullptr);
    EXPECT_EQ(melded->hand[0]->getParent(), nullptr);
    EXPECT_EQ(melded->drawnSparrow->getParent(), nullptr);
    EXPECT_EQ(melded->hand.size(), 2u) << "the lists stay as they are";
}

// The drawing order of the discard row depends on the seat. For three tiles, seats 1 and 2 get 3,
// 2, 1, so the earliest discard is on top, and seats 0 and 3 get 0, 1, 2, so the latest is.
TEST_F(ChangshaRules, DiscardRowOrder) {
    for (int s = 0; s < 4; ++s) {
        Player* p = player("");
        // The seat is overwritten after seating because order depends on it alone here.
        p->seat = s;
        for (Sparrow* t : tiles("123p")) {
            p->addChild(t);
            p->discards.pushBack(t);
        }
        p->orderOutSparrow();
        const bool reversed = s == 1 || s == 2;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(p->discards[size_t(i)]->getLocalZOrder(), reversed ? 3 - i : i) << s;
    }
}

}  // namespace
