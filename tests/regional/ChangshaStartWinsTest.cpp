// The Changsha small wins with the dealt hands (GameDesk::checkWin) and their banners.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "regional/CSOutTips.h"
#include "scoring/CNPlayer.h"
#include "support/DeskSetup.h"
#include "support/HandParse.h"
#include "support/HeadlessTable.h"
#include "support/TileFactory.h"
#include "table/ZandrelleDesk.h"
#include "tiles/Sparrow.h"

namespace {

// Thirteen tiles with none of the small wins: 2-5-8 tiles, all three suits, no triplet, no sets.
const char* const kPlain = "147p 258s 369m 14p 7s E";

class ChangshaStartWins : public ::testing::Test {
protected:
    // Declared before desk, whose initialiser reads it: members are initialised in order of
    // declaration.
    HeadlessTable table{{2208, 1242}, TEST_ASSET_DIR};
    ZandrelleDesk* desk = table.desk;
    TileFactory made;

    // Everyone gets the plain hand first, so a test changes just the seats it is about.
    void SetUp() override {
        for (int seat = 0; seat < 4; ++seat) deal(seat, kPlain);
        dealerHolds(kPlain, "Wh");
    }
    // The seat's dealt hand, in ascending code order as the table keeps it; no drawn tile.
    void deal(int seat, const std::string& text) {
        CNPlayer* player = desk->players[size_t(seat)];
        player->hand.clear();
        player->drawnSparrow = nullptr;
        std::vector<int> codes = handparse::parseTiles(text);
        // A failed ASSERT leaves this helper but not its caller, and the hand has been cleared by
        // then.
        ASSERT_EQ(codes.size(), 13u) << text;
        // Text order is free, as in kPlain, where more dots follow the characters; sorting brings
        // equal tiles together.
        std::sort(codes.begin(), codes.end());
        for (int code : codes) player->hand.pushBack(made.tile(code));
    }
    // The dealer's thirteen and its fourteenth, the drawn tile.
    void dealerHolds(const std::string& text, const std::string& drawn) {
        // Has to come before the drawn tile is set, since deal resets it to null.
        deal(desk->dealerSeat, text);
        desk->players[size_t(desk->dealerSeat)]->drawnSparrow = made.tile(drawn);
    }
    // Indices come out ascending, so expected lists are written in that order, such as {0, 5}.
    std::vector<int> kindsFound() const {
        std::vector<int> kinds;
        for (int k = 0; k < 16; ++k)
            if (desk->huKinds[k]) kinds.push_back(k);
        return kinds;
    }
};

TEST_F(ChangshaStartWins, EachSmallWinIsFoundAndItsBannerPops) {
    struct Case {
        const char* name;
        const char* hand;
        int kind;
        // Pointers to members let one loop body play and check any banner; both are null for the
        // kind that has none here.
        void (CSOutTips::*play)();
        eng::Sprite* CSOutTips::*banner;
    };
    // Each hand is built to set one flag alone. The four 1s of dots count as a single triplet, so
    // entry 0 stays clear, and the hand with a missing suit keeps 2, 5 and 8 of bamboo to stay out
    // of entry 2.
    const Case cases[] = {
        {"two triplets", "111p 222s 369m 47p 5s E", 0, &CSOutTips::playLiuLiuShunAnimate, &CSOutTips::liuLiuShunSprite},
        {"four of a kind", "1111p 258s 369m 4p 7s E", 1, &CSOutTips::playSiXiAnimate, &CSOutTips::siXiSprite},
        {"no 2-5-8 tile", "147p 369s 369m 14p 7s E", 2, &CSOutTips::playBanBanHuAnimate, &CSOutTips::banBanHuSprite},
        {"a missing suit", "147p 258s 14p 7s 147s E", 3, &CSOutTips::playQueYiSeAnimate, &CSOutTips::queYiSeSprite},
        {"four sets and a lone 5", "123p 456p 789s 234m 5s", 4, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Dealt afresh because the previous row left its hand at seat 2 and moved the deal there.
        SetUp();
        // checkWin does not wipe old flags, as the last test shows with entry 9, so the previous
        // row's kind would be found again.
        std::fill(std::begin(desk->huKinds), std::end(desk->huKinds), false);
        desksetup::dealerAndTurn(desk, 0, 0);
        deal(2, c.hand);
        EXPECT_TRUE(desk->checkWin());
        EXPECT_EQ(kindsFound(), std::vector<int>{c.kind});
        EXPECT_EQ(desk->dealerSeat, 2) << "the seat with the small win deals";
        // Calling through a null member pointer is undefined, so this row ends before a banner is
        // made.
        if (!c.play) continue;

        CSOutTips* tips = CSOutTips::create();
        desk->addChild(tips);
        (tips->*c.play)();
        eng::Sprite* banner = tips->*c.banner;
        for (eng::Sprite* other : {tips->siXiSprite, tips->liuLiuShunSprite, tips->banBanHuSprite, tips->queYiSeSprite})
            EXPECT_EQ(other->isVisible(), other == banner);
        EXPECT_FALSE(tips->actionBack->isVisible()) << "no flash";
        table.headless.advance(0.6f);
        EXPECT_EQ(banner->getOpacity(), 255);
        EXPECT_FLOAT_EQ(banner->getScale(), tips->uiScale) << "shrunk into place";
        // Now 1.3 s in all, just past the end of the fade.
        table.headless.advance(0.7f);
        EXPECT_EQ(banner->getOpacity(), 0) << "gone at 1.2 s";
        // The banner fades by opacity and its visible flag stays set, so isVisible alone cannot
        // tell that it has gone.
        EXPECT_TRUE(banner->isVisible());
        desk->removeChild(tips);
    }
}

TEST_F(ChangshaStartWins, ACompleteDealerHandIsTheOnlyOneTested) {
    // Must precede dealerHolds, which deals to whichever seat is dealer at that moment.
    desksetup::dealerAndTurn(desk, 1, 1);
    dealerHolds("123p 456p 789s 234m 5s", "5s");
    // The four 1s would set entry 1 if seat 2 were tested; its absence below shows that the
    // dealer's complete hand ends the search.
    deal(2, "1111p 258s 369m 4p 7s E");
    EXPECT_TRUE(desk->checkWin());
    // The same thirteen tiles gave entry 4 in the table above. With the second 5 of bamboo drawn
    // they are four sets and a pair, and entry 5 is set instead.
    EXPECT_EQ(kindsFound(), std::vector<int>{5});
    EXPECT_EQ(desk->dealerSeat, 1);

    // The dealer's own small wins are flagged with it.
    std::fill(std::begin(desk->huKinds), std::end(desk->huKinds), false);
    dealerHolds("111p 222s 345m 678m 5s", "5s");  // complete, with two triplets
    EXPECT_TRUE(desk->checkWin());
    EXPECT_EQ(kindsFound(), (std::vector<int>{0, 5}));
    EXPECT_EQ(desk->dealerSeat, 1);
}

TEST_F(ChangshaStartWins, TheLastSeatInTurnOrderWithASmallWinDeals) {
    desksetup::dealerAndTurn(desk, 0, 2);
    deal(3, "147p 369s 369m 14p 7s E");  // no 2-5-8 tile
    deal(1, "111p 222s 369m 47p 5s E");  // two triplets
    EXPECT_TRUE(desk->checkWin());
    // Flags add up over the seats while the deal is overwritten: seat 3 sets entry 2, then seat 1
    // sets entry 0 and keeps the deal.
    EXPECT_EQ(kindsFound(), (std::vector<int>{0, 2}));
    EXPECT_EQ(desk->dealerSeat, 1) << "seats 2, 3, 0, 1 in that order";

    // A four is one triplet: with one more triplet it is two.
    std::fill(std::begin(desk->huKinds), std::end(desk->huKinds), false);
    deal(3, kPlain);
    deal(1, "1111p 222s 369m 7p 5s E");
    EXPECT_TRUE(desk->checkWin());
    // 1111p sets entry 1 and also joins 222s as the second triplet for entry 0.
    EXPECT_EQ(kindsFound(), (std::vector<int>{0, 1}));
}

TEST_F(ChangshaStartWins, NothingFoundChangesNothing) {
    desksetup::dealerAndTurn(desk, 3, 1);
    // Set beforehand to show too that a leftover flag does not make checkWin return true.
    desk->huKinds[9] = true;  // an unused entry stays as it is
    EXPECT_FALSE(desk->checkWin());
    EXPECT_EQ(desk->dealerSeat, 3);
    EXPECT_EQ(kindsFound(), std::vector<int>{9});
}

}  // namespace
