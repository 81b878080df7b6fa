// Whole winning hands scored on a real table: hand, melds, winning tile and how it came, winds
// and table state in, the set of scored patterns and the total out. Each row pins a pattern or
// an exclusion between patterns, including the house rules that differ from common practice
// (a triplet finished on a discard counts as concealed, patterns from different readings of
// the hand add up, seven pairs wins over any split, the prevailing wind follows the dealer).
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "scoring/ScoringFixture.h"

namespace {

struct SeatState {
    int seat;
    std::string melds;
    std::string pile;
    bool addingKong = false;
};

// One row: built with the setters below, so each row reads as the hand is spoken.
struct ScoredHand {
    ScoredHand(const char* tag, const char* hand, const char* melds = "") : tag(tag), hand(hand), melds(melds) {}

    ScoredHand& discard(const char* tile) { win = tile; selfDrawn = false; return *this; }
    ScoredHand& drawn(const char* tile) { win = tile; selfDrawn = true; return *this; }
    ScoredHand& winds(const char* seatWind, const char* roundWind) { seat = seatWind; round = roundWind; return *this; }
    ScoredHand& wall(int tiles) { wallCount = tiles; return *this; }
    ScoredHand& afterKong() { ownAfterKong = true; return *this; }
    ScoredHand& flowers(int n) { flowerCount = n; return *this; }
    // Another seat's exposed melds.
    ScoredHand& melded(int s, const char* text) { state(s).melds = text; return *this; }
    // Another seat between adding a tile to its pung and its next discard.
    ScoredHand& addingKong(int s) { state(s).addingKong = true; return *this; }
    // Tiles already on a seat's discard pile (the winning discard joins seat 3's pile on top).
    ScoredHand& pile(int s, const char* tiles) { state(s).pile = tiles; return *this; }
    ScoredHand& scores(std::vector<std::string> names, int points) { patterns = std::move(names); total = points; return *this; }

    SeatState& state(int s) {
        for (SeatState& o : others)
            if (o.seat == s) return o;
        others.push_back({s, "", "", false});
        return others.back();
    }

    std::string tag, hand, melds, win;
    bool selfDrawn = false;
    std::string seat = "E", round = "E";
    int wallCount = 50;
    bool ownAfterKong = false;
    int flowerCount = 0;
    std::vector<SeatState> others;
    std::vector<std::string> patterns;
    int total = -1;
};

const ScoredHand kHands[] = {
    // ---- special shapes: seven pairs, orphans, nine gates, knitted hands ----
    ScoredHand("SevenPairsHalfFlush", "1133557799p EE Rd").discard("Rd").scores({"七对", "混一色"}, 30),
    // Self-drawn seven pairs loses the self-draw: self tiles only clears it, then seven pairs
    // clears self tiles only.
    ScoredHand("SevenPairsSelfDrawn", "2244668p 3355s 77m").drawn("8p").scores({"七对", "断幺"}, 26),
    ScoredHand("ChainedSevenPairs", "2233445566778s").discard("8s").scores({"连七对", "断幺"}, 90),
    ScoredHand("ThirteenOrphansSelfDrawn", "19m 19p 19s ESWN Wh Rd Gr").drawn("N").scores({"十三幺"}, 88),
    // Only 111 234 678 999 + 55 splits; without its 2 the hand is complete, so no pair wait.
    ScoredHand("NineGates", "1112345678999m").discard("5m").scores({"九莲宝灯", "双暗刻"}, 90),
    ScoredHand("NineGatesSelfDrawn", "1112345678999m").drawn("5m").scores({"九莲宝灯", "双暗刻"}, 90),
    ScoredHand("SevenHonoursAndKnitted", "ESWN Wh Rd Gr 147m 258p").discard("3s").scores({"七星不靠"}, 24),
    ScoredHand("HonoursAndKnittedStraight", "147m 258p 369s E S Rd Gr").discard("Wh").scores({"全不靠", "组合龙"}, 24),
    // A knitted straight keeps no split, so its dragon triplet scores nothing.
    ScoredHand("KnittedStraightPairAndTriplet", "147m 258s 369p RdRdRd E").discard("E")
        .scores({"组合龙", "五门齐", "门前清"}, 20),

    // ---- honours and terminals ----
    ScoredHand("BigFourWinds", "EEE SSS WWW 5m", "kong N").discard("5m")
        .scores({"大四喜", "三暗刻", "混一色", "明杠", "单钓将"}, 112),
    // 2m completes the hand too, so no pair wait.
    ScoredHand("BigThreeDragons", "WhWhWh 234m 5m", "kong Rd, pung Gr").discard("5m")
        .scores({"大三元", "混一色", "明杠"}, 95),
    ScoredHand("LittleFourWinds", "EEE WWW NN 89m", "pung S").discard("7m")
        .scores({"小四喜", "混一色", "全带幺", "圈风刻", "门风刻", "双暗刻", "边张"}, 81),
    ScoredHand("LittleThreeDragons", "RdRdRd GrGrGr WhWh 12m 456p").discard("3m")
        .scores({"小三元", "门前清", "双暗刻", "边张"}, 69),
    // The second hand of the game: dealer seat 1 makes south the prevailing wind, and seat 0
    // sits north.
    ScoredHand("ThreeWindsAllClaimed", "5p", "pung S, pung N, pung W, pung Rd").discard("5p").winds("N", "S")
        .scores({"三风刻", "碰碰和", "混一色", "全求人", "箭刻", "圈风刻", "门风刻", "幺九刻"}, 37),
    ScoredHand("ThreeWindsConcealed", "EEE SSS WWW 123m 5p").discard("5p").winds("E", "S")
        .scores({"三暗刻", "三风刻", "圈风刻", "门风刻", "门前清", "幺九刻", "单钓将"}, 36),
    ScoredHand("AllTerminals", "111s 999s 9p", "pung 1p, pung 9m").discard("9p")
        .scores({"清幺九", "双暗刻", "单钓将"}, 67),
    // The red triplet finished on the discard still counts as concealed.
    ScoredHand("FourConcealedTripletsOnDiscard", "EEE 111m 999p 99s RdRd").discard("Rd").winds("S", "W")
        .scores({"四暗刻", "混幺九", "五门齐", "箭刻"}, 104),
    ScoredHand("FourConcealedTripletsSelfDrawn", "EEE 111m 999p 99s RdRd").drawn("Rd").winds("S", "W")
        .scores({"四暗刻", "混幺九", "五门齐", "箭刻"}, 104),
    ScoredHand("AllHonourTriplets", "EEE WWW RdRdRd GrGr NN").discard("Gr")
        .scores({"字一色", "四暗刻", "双箭刻", "圈风刻", "门风刻"}, 138),
    ScoredHand("AllHonoursSevenPairs", "EESSWWNN WhWh RdRd Gr").discard("Gr").scores({"字一色", "七对"}, 88),
    ScoredHand("TwoDragonTriplets", "RdRdRd GrGrGr 123p 456s 9m").discard("9m")
        .scores({"双箭刻", "双暗刻", "门前清", "单钓将"}, 11),

    // ---- suits and number ranges ----
    ScoredHand("AllLargeClosedWait", "777m 999s 88m 79s", "chi 7p").discard("8s")
        .scores({"全大", "四归一", "双暗刻", "喜相逢", "幺九刻", "坎张"}, 31),
    // A triplet of the winning tile in the split spoils the closed wait.
    ScoredHand("AllLargeTripletOfTheWinningTile", "777m 888s 99m 79s", "chi 7p").discard("8s")
        .scores({"全大", "四归一", "双暗刻", "喜相逢"}, 29),
    ScoredHand("AllMedium", "444m 456p 456s 55p 66s").discard("6s")
        .scores({"全中", "双暗刻", "喜相逢", "四归一", "门前清"}, 31),
    ScoredHand("UpperFour", "678m 678p 999s 789s 6m").discard("6m")
        .scores({"大于五", "四归一", "喜相逢", "门前清", "幺九刻", "单钓将"}, 19),
    // Without its 1m the hand is complete, so no pair wait.
    ScoredHand("LowerFour", "123m 234p 234s 111s 4m").discard("4m").scores({"小于五", "喜相逢", "门前清", "幺九刻"}, 16),
    ScoredHand("ReversibleTiles", "123p 345p 456s 888s Wh").discard("Wh").scores({"推不倒", "门前清", "单钓将"}, 11),
    ScoredHand("AllGreen", "234s 234s 666s GrGrGr 8s").discard("8s")
        .scores({"绿一色", "箭刻", "门前清", "双暗刻", "一般高", "单钓将"}, 96),
    ScoredHand("AllEvenPungs", "666s 888s 2p", "pung 2m, pung 4p").discard("2p").scores({"全双刻", "双暗刻", "单钓将"}, 27),
    ScoredHand("FiveInEverySet", "567m 5p", "chi 3p, chi 4s, pung 5m").discard("5p")
        .scores({"全带五", "三色三步高", "四归一", "单钓将"}, 25),

    // ---- sequences ----
    // The 5 sits in the middle of 456 and is the pair: both waits score.
    ScoredHand("PureStraight", "111123456789p 5p").discard("5p")
        .scores({"清一色", "清龙", "门前清", "四归一", "幺九刻", "坎张", "单钓将"}, 47),
    ScoredHand("ThreeSuitTerminalChows", "123m 789m 123s 789s 5p").discard("5p")
        .scores({"三色双龙会", "门前清", "单钓将"}, 19),
    // Concealed, the twin terminal chows are seven pairs, and seven pairs keeps no split.
    ScoredHand("ConcealedTwinTerminalChows", "112233778899m 5m").discard("5m").scores({"七对", "清一色"}, 48),
    ScoredHand("TwinTerminalChows", "123m 789m 789m 5m", "chi 1m").discard("5m").scores({"一色双龙会", "单钓将"}, 65),
    ScoredHand("ConcealedFourSameChows", "111122223333s 5s").discard("5s").scores({"七对", "清一色"}, 48),
    // Patterns of the two readings add up: the triplets from 111 222 333, the plain hand from
    // the four chows.
    ScoredHand("FourSameChows", "123s 123s 123s 5s", "chi 1s").discard("5s")
        .scores({"一色四同顺", "清一色", "三暗刻", "平和", "幺九刻", "单钓将"}, 92),
    ScoredHand("ThreeSameChows", "112233s 789m 5p", "chi 1s").discard("5p").scores({"一色三同顺", "平和", "单钓将"}, 27),
    ScoredHand("FourStepChows", "123p 234p 345p 456p 9s").discard("9s")
        .scores({"一色四步高", "门前清", "平和", "连六", "单钓将"}, 38),
    ScoredHand("ThreeStepChows", "123p 234p 345p 789m 5s").discard("5s")
        .scores({"一色三步高", "平和", "门前清", "单钓将"}, 21),
    ScoredHand("ThreeSuitStepChowsSelfDrawn", "234m 456p 678s 34s 88m").drawn("5s")
        .scores({"三色三步高", "不求人", "平和", "断幺", "连六"}, 15),
    ScoredHand("TerminalChowsOfOneSuit", "123p 789p 456s 55m 34m").discard("2m").scores({"老少副", "平和", "门前清"}, 5),

    // ---- triplets, kongs and concealment ----
    // Three triplets in one reading, three same chows in the other: the triplets win.
    ScoredHand("StepTripletsOrSameChows", "111222333s 5p 789m").discard("5p")
        .scores({"一色三节高", "三暗刻", "门前清", "平和", "幺九刻", "单钓将"}, 46),
    ScoredHand("StepTripletsWithPung", "111222333p N", "pung 9s").discard("N")
        .scores({"一色三节高", "三暗刻", "碰碰和", "全带幺", "幺九刻", "缺一门", "单钓将"}, 53),
    ScoredHand("FourStepTriplets", "333444p 5s", "pung 5p, pung 6p").discard("5s")
        .scores({"一色四节高", "双暗刻", "断幺", "单钓将"}, 53),
    ScoredHand("ThreeSuitStepTriplets", "444m 555p 666s 22m 78p").discard("9p")
        .scores({"三暗刻", "三色三节高", "门前清", "无字"}, 27),
    ScoredHand("ThreeSuitSameTriplets", "222p 222s 222m 678p 9s").discard("9s")
        .scores({"三同刻", "三暗刻", "门前清", "单钓将", "无字"}, 36),
    ScoredHand("TwoConcealedKongs", "345m 456s 7p", "ckong 2m, ckong 8p").discard("7p")
        .scores({"双暗杠", "门前清", "断幺", "单钓将"}, 11),
    ScoredHand("ExposedKongPairWait", "345m 567p 123s 9p", "kong 8s").discard("9p").scores({"明杠", "无字", "单钓将"}, 3),
    ScoredHand("ExposedKongPairWaitSelfDrawn", "345m 567p 123s 9p", "kong 8s").drawn("9p")
        .scores({"明杠", "无字", "单钓将", "自摸"}, 4),
    ScoredHand("TwoExposedKongs", "234m 678p 5s", "kong 3p, kong 6s").discard("5s").scores({"双明杠", "断幺", "单钓将"}, 7),
    // One exposed and one concealed kong score apart; their combined entry is never awarded.
    ScoredHand("ExposedAndConcealedKong", "345m 678p 9s", "kong 2s, ckong 6m").discard("9s")
        .scores({"暗杠", "明杠", "无字", "单钓将"}, 5),
    ScoredHand("ThreeKongs", "345s 8p", "kong 2s, kong 5p, ckong 7m").discard("8p").scores({"三杠", "断幺", "单钓将"}, 35),
    // A concealed kong counts among the four melds of a hand won on a single tile.
    ScoredHand("AllClaimedWithConcealedKong", "6p", "chi 2m, pung 7p, pung 5s, ckong 8m").discard("6p")
        .scores({"全求人", "暗杠", "断幺"}, 10),
    ScoredHand("FourConcealedKongs", "5m", "ckong 1m, ckong 1s, ckong 3s, ckong 2m").drawn("5m")
        .scores({"四杠", "四暗刻", "双同刻", "幺九刻", "缺一门", "无字"}, 157),

    // ---- situation and waits ----
    ScoredHand("AllSmallChowsOfThreeSuits", "123m 333m 123p 123s 2s").discard("2s")
        .scores({"全小", "三色三同顺", "门前清", "四归一", "坎张", "单钓将"}, 38),
    // 1112m waits on 2m and 3m, yet scores the pair wait: only other single-tile pair waits
    // count against it.
    ScoredHand("SeatWindTriplet", "1112m 456p 789s EEE").discard("2m").winds("E", "S")
        .scores({"门风刻", "门前清", "双暗刻", "幺九刻", "单钓将"}, 8),
    ScoredHand("OddWindTriplet", "1112m 456p 789s EEE").discard("2m").winds("S", "W")
        .scores({"门前清", "双暗刻", "幺九刻", "单钓将"}, 6),
    ScoredHand("ChickenHand", "567p 345s 78s EE", "chi 2m").discard("9s").scores({"无番和"}, 8),
    ScoredHand("ChickenHandWithFlowers", "567p 345s 78s EE", "chi 2m").discard("9s").flowers(3).scores({"无番和"}, 8),
    ScoredHand("ChickenHandOnTheLastDiscard", "567p 345s 78s EE", "chi 2m").discard("9s").wall(0)
        .scores({"无番和", "海底捞月"}, 16),
    // The situation patterns are tested after the no-points pattern and stand beside it.
    ScoredHand("ChickenHandRobbingTheKong", "567p 345s 78s EE", "chi 2m").discard("9s").melded(1, "kong N").addingKong(1)
        .scores({"无番和", "抢杠和"}, 16),
    ScoredHand("SelfDrawnWithAChow", "567p 345s 78s EE", "chi 2m").drawn("9s").scores({"自摸"}, 1),
    ScoredHand("LastTileOfTheWallSelfDrawn", "567p 345s 78s EE", "chi 2m").drawn("9s").wall(0).scores({"妙手回春"}, 8),
    ScoredHand("KongReplacementWin", "123m 456s 789s 7p", "kong 5p").drawn("7p").afterKong()
        .scores({"杠上开花", "连六", "明杠", "无字", "单钓将"}, 12),
    ScoredHand("LastTileInAnotherSeatsPung", "12p 456m 789m 555s EE").discard("3p").melded(1, "pung 3p")
        .scores({"和绝张", "门前清", "连六", "边张"}, 8),
    // The discard piles count, the winner's own included; the winning discard itself does not.
    ScoredHand("LastTileOnTheDiscardPiles", "12p 456m 789m 555s EE").discard("3p").pile(0, "3p").pile(1, "3p").pile(2, "3p")
        .scores({"和绝张", "门前清", "连六", "边张"}, 8),
    ScoredHand("WinningDiscardNotCounted", "12p 456m 789m 555s EE").discard("3p").pile(1, "3p").pile(2, "3p")
        .scores({"门前清", "连六", "边张"}, 4),
    ScoredHand("LastTileInAChowAndOnPiles", "12p 456m 789m 555s EE").discard("3p").melded(2, "chi 1p").pile(1, "33p")
        .scores({"和绝张", "门前清", "连六", "边张"}, 8),
    ScoredHand("RobbingTheKong", "123m 456p 789s 46s NN").discard("5s").melded(1, "kong 5s").addingKong(1)
        .scores({"花龙", "抢杠和", "门前清", "喜相逢", "连六", "坎张"}, 21),
    ScoredHand("RobbingTheKongOutranksLastTile", "12p 456m 789m 555s EE").discard("3p").melded(1, "pung 3p")
        .melded(2, "kong N").addingKong(2).scores({"抢杠和", "门前清", "连六", "边张"}, 12),
};

// gtest names the failing row by this instead of its bytes.
void PrintTo(const ScoredHand& row, std::ostream* out) {
    *out << row.hand << (row.melds.empty() ? "" : " + ") << row.melds << (row.selfDrawn ? ", drawn " : ", on the discard ")
         << row.win;
}

int windCode(const std::string& name) { return handparse::parseTile(name); }

std::string namesOf(const std::set<int>& indices) {
    std::string out;
    for (int i : indices) out += std::string(out.empty() ? "" : ", ") + fanNamesZh[i] + " (" + fanNamesEn[i] + ")";
    return out.empty() ? "nothing" : out;
}

class ScoredHands : public ScoringTable, public ::testing::WithParamInterface<ScoredHand> {
protected:
    // Seats the row's hand at seat 0 and lays out the rest of the table; returns the winning tile.
    Sparrow* seatRow(const ScoredHand& row) {
        CNPlayer* player = seat(0);
        setHand(player, row.hand);
        addMelds(player, row.melds);
        player->setMenFeng(windCode(row.seat));
        player->quanFeng = windCode(row.round);
        player->huaCount = row.flowerCount;
        player->isAfterGang = row.ownAfterKong;
        table.remainCount = row.wallCount;
        for (const SeatState& other : row.others) {
            CNPlayer* p = seat(other.seat);
            addMelds(p, other.melds);
            for (Sparrow* t : tiles(other.pile, other.seat)) discardTo(other.seat, t);
            if (other.addingKong) {
                p->isAfterGang = true;
                p->gangKind = KONG_ADDED;
            }
        }
        Sparrow* win = tile(handparse::parseTile(row.win));
        if (row.selfDrawn) player->drawnSparrow = win;
        else discardTo(3, win);
        return win;
    }

    std::set<int> flagged() const {
        std::set<int> out;
        for (int i = 0; i < kFanCount; ++i)
            if (seat(0)->fanFlags[i]) out.insert(i);
        return out;
    }
};

TEST_P(ScoredHands, ScoresExactlyTheListedPatterns) {
    const ScoredHand& row = GetParam();
    std::set<int> expected;
    int points = 0;
    for (const std::string& name : row.patterns) {
        int index = fanIndex(name.c_str());
        ASSERT_GE(index, 0) << "no pattern named " << name;
        expected.insert(index);
        points += fan[index];
    }
    ASSERT_EQ(points, row.total) << "the row's total is not the sum of its patterns";

    CNPlayer* player = seat(0);
    Sparrow* win = seatRow(row);
    ASSERT_TRUE(player->canHu(win)) << "the hand does not complete";
    EXPECT_EQ(player->isEnoughFan(win, 8), row.total >= 8) << "the 8-point room disagrees with the total";
    EXPECT_EQ(player->winningSparrow, nullptr);

    player->hu(win);
    std::set<int> got = flagged();
    EXPECT_TRUE(got == expected) << "scored:   " << namesOf(got) << "\nexpected: " << namesOf(expected);
    EXPECT_EQ(player->totalFan, row.total);
    EXPECT_EQ(player->huaCount, row.flowerCount) << "flowers stay out of the pattern total";

    // Every flag is cleared first, so a second evaluation changes nothing.
    player->getFan();
    EXPECT_TRUE(flagged() == got);
    EXPECT_EQ(player->totalFan, row.total);
}

INSTANTIATE_TEST_SUITE_P(Table, ScoredHands, ::testing::ValuesIn(kHands),
                         [](const ::testing::TestParamInfo<ScoredHand>& info) { return info.param.tag; });

// A knitted straight with one exposed set would be a legal shape on the tiles, but the special
// shapes are only tried on fourteen standing tiles.
TEST_F(ScoringTable, KnittedStraightBesideAnExposedPungDoesNotComplete) {
    CNPlayer* player = seat(0);
    setHand(player, "147m 258p 369s 5m");
    addMelds(player, "pung Rd");
    EXPECT_FALSE(player->canHu(tile(handparse::parseTile("5m"))));
}

}  // namespace
