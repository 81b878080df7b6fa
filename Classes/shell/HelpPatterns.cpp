/*
 * Builds, during compilation, a read-only table of scoring patterns with bilingual explanations
 * and example hands. The hand-written rows hold the explanations, the patterns each one excludes
 * and the example tiles, while points and names in both languages are looked up in the scoring
 * table by Chinese name. That keeps the two sources joined by name alone, and a row whose name the
 * lookup rejects stops the build. The finished table keeps the order of the rows, and callers
 * reach it through one accessor that returns a pointer and a count. Nothing here changes at run
 * time, so there is no setup call to make first.
 */
#include "shell/HelpPatterns.h"

#include <array>
#include <iterator>

#include "scoring/FanTable.h"

namespace help {

// The empty body is enough because the function is not constexpr: a constant evaluation that
// reaches a call to it is rejected by the compiler. Called at run time it would simply return, so
// it reports nothing by itself. Making it constexpr would remove that effect.
void detail::malformedTiles(const char*) {}

namespace {

// One entry as the sheet writes it: the pattern by its Chinese name, whose names and points the
// build takes from the scoring's vocabulary.
struct Written {
    // The key that joins a row to the scoring table, so it has to be a spelling that
    // fanPatternIndex finds. Points are not written in the row: the group headings in the list are
    // plain comments, and moving a row under another heading changes its place in the table but
    // not its points.
    const char* nameZh;
    const char* textZh;
    // Long texts may be split into adjacent literals, which the compiler joins with nothing in
    // between. The English pieces therefore carry their own space at the break, as in "In this "
    // followed by "game the prevailing wind" in the 圈风刻 row; without it the two words would run
    // together.
    const char* textEn;
    // Chinese names of the patterns that are not scored beside this one. Slots a row leaves out
    // are null, and {} makes all eight null. The longest lists, such as the one for 四杠, use seven
    // slots, so each row currently ends in at least one null. A ninth name would not compile.
    const char* notCounted[8];
    // Written by hand and not derived from the example, so the two have to be kept in step: rows
    // with false pass {} as the example, and rows with true pass a parsed hand.
    bool hasExample;
    // The array is constexpr, so parseHand runs in the compiler for each example. Since the
    // winning tile comes last, a set may have to be split: 无番和 ends in "34p Rd Rd 5p", not "345p
    // Rd Rd", to show the 5p as the tile won on. Kongs are written in braces in the concealed kong
    // rows and in square brackets in the exposed kong row 双明杠.
    ExampleHand example;
};

// Patterns are listed by the sheet's own order within each point group. The example hands read
// left to right as drawn; the last standing tile is the one the hand was won on.
constexpr Written kWritten[] = {
    // ---- 88 ----
    {"大四喜",
     "由东、南、西、北四副风刻（或杠）加任意一对将牌组成",
     "Pungs or kongs of all four winds, with any pair.",
     {"圈风刻", "门风刻", "三风刻", "碰碰和", "幺九刻"}, true, parseHand("[EEE] [SSS] [WWW] [NNN] 99p")},
    {"大三元",
     "中、发、白三副箭刻（或杠）齐全",
     "Pungs or kongs of all three dragons.",
     {"双箭刻", "箭刻"}, true, parseHand("[RdRdRd] [GrGrGr] [WhWhWh] 999p 11s")},
    {"九莲宝灯",
     "门前清，手中十三张为同一花色的1112345678999，和进该花色的任意一张",
     "Concealed, the thirteen tiles of one suit held as 1112345678999, won on any tile of that suit.",
     {"幺九刻", "清一色", "门前清", "不求人", "缺一门"}, true, parseHand("1112345678999m 6m")},
    {"连七对",
     "同一花色序数相连的七个对子",
     "Seven pairs of one suit with consecutive numbers.",
     {"清一色", "门前清", "七对", "单钓将", "无字", "缺一门", "不求人"}, true, parseHand("11223344556677p")},
    {"四杠",
     "手中有四副杠，明杠、暗杠均可",
     "Four kongs, exposed or concealed.",
     {"碰碰和", "单钓将", "三杠", "双暗杠", "双明杠", "明杠", "暗杠"}, true, parseHand("{3333m} {5555s} [4444m] [3333p] Wh Wh")},
    {"绿一色",
     "全部由条子的2、3、4、6、8和发组成",
     "Made up only of the green tiles: bamboo 2, 3, 4, 6, 8 and the green dragon.",
     {"混一色"}, true, parseHand("666888s Gr Gr Gr 23444s")},
    {"十三幺",
     "三种序数牌的1和9、东南西北、中发白各一张，再有其中任意一张成对",
     "One each of the 1 and 9 of the three suits, the four winds and the three dragons, plus a second of any of them.",
     {"门前清", "单钓将", "五门齐", "全带幺", "不求人", "缺一门"}, true, parseHand("19m 19p 19s ESWN Rd Gr Wh 9p")},
    // ---- 64 ----
    {"清幺九",
     "全部由序数牌1、9的刻子（或杠）和将牌组成",
     "Pungs or kongs and a pair of 1s and 9s only.",
     {"碰碰和", "幺九刻", "全带幺", "无字", "双同刻", "混幺九"}, true, parseHand("111m 111999s 999p 99m")},
    {"小三元",
     "两副箭刻（或杠），另一种箭牌作将",
     "Pungs or kongs of two dragons and a pair of the third.",
     {"双箭刻", "箭刻", "缺一门"}, true, parseHand("111p [999p] [RdRdRd] [GrGrGr] Wh Wh")},
    {"小四喜",
     "三副风刻（或杠），第四种风牌作将",
     "Pungs or kongs of three winds and a pair of the fourth.",
     {"三风刻", "幺九刻", "缺一门"}, true, parseHand("[123s] [EEE] [NNN] [WWW] SS")},
    {"字一色",
     "全部由字牌组成",
     "Made up of winds and dragons only.",
     {"碰碰和", "幺九刻", "全带幺", "缺一门"}, true, parseHand("EE E SS S Rd Rd Rd Gr Gr Gr NN")},
    {"四暗刻",
     "四副暗刻，暗杠也算暗刻；本游戏中，用别人打出的牌凑成的刻子也算暗刻",
     "Four concealed pungs; a concealed kong counts as one. In this game a pung completed with a discard counts as concealed too.",
     {"碰碰和", "门前清", "不求人", "三暗刻", "双暗刻"}, true, parseHand("{7777m} {2222s} 666p NN N Wh Wh")},
    {"一色双龙会",
     "同一花色的两副123、两副789，再以该花色的5作将；全部门前清时这副牌按七对计",
     "Two 1-2-3 and two 7-8-9 chows of one suit, with a pair of 5 of the same suit; held fully concealed, the hand counts as Seven pairs instead.",
     {"清一色", "七对", "无字", "平和", "一般高", "老少副", "缺一门"}, true, parseHand("[123s] 123s 789s 789s 55s")},
    // ---- 48 ----
    {"一色四同顺",
     "同一花色、序数相同的四副顺子",
     "Four identical chows of one suit.",
     {"一般高", "一色三节高", "四归一", "一色三同顺", "缺一门"}, true, parseHand("[234m] [234m] [234m] 234m 88s")},
    {"一色四节高",
     "同一花色、序数依次递增一位的四副刻子（或杠）",
     "Four pungs or kongs of one suit, each one number higher than the last.",
     {"一色三节高", "一色三同顺", "缺一门", "碰碰和", "一般高"}, true, parseHand("[222p] [333p] [444p] 555p 88s")},
    // ---- 32 ----
    {"一色四步高",
     "同一花色的四副顺子，起头的牌依次递增一位，或依次递增两位",
     "Four chows of one suit, each starting one number (or two numbers) higher than the last.",
     {"缺一门", "一色三步高"}, true, parseHand("[234m] [345m] [456m] 567m 99s")},
    {"三杠",
     "手中有三副杠，明杠、暗杠均可",
     "Three kongs, exposed or concealed.",
     {"双暗杠", "双明杠", "明杠", "暗杠"}, true, parseHand("[3333m] {5555s} [8888s] WW W Gr Gr")},
    {"混幺九",
     "全部由字牌和序数牌1、9的刻子（或杠）及将牌组成，两类都要有",
     "Pungs or kongs and a pair of honors and of 1s and 9s, with both kinds in the hand.",
     {"碰碰和", "幺九刻", "全带幺"}, true, parseHand("[111m] [999p] [111s] 999m EE")},
    // ---- 24 ----
    {"七对",
     "由七个对子组成",
     "Seven pairs.",
     {"门前清", "单钓将", "不求人"}, true, parseHand("2233m 4499p 77s EE Rd Rd")},
    {"七星不靠",
     "东南西北中发白七张字牌各一张，加三种花色147、258、369中互不相连的七张序数牌",
     "One of each of the seven honors, plus seven suit tiles taken from 1-4-7, 2-5-8 and 3-6-9, each group in a different suit.",
     {"门前清", "单钓将", "五门齐", "不求人", "全不靠"}, true, parseHand("14m 36p 258s ESWN Rd Gr Wh")},
    {"全双刻",
     "全部由2、4、6、8序数牌的刻子（或杠）和将牌组成",
     "Pungs or kongs and a pair of the even numbers 2, 4, 6, 8 only.",
     {"碰碰和", "无字", "断幺"}, true, parseHand("666m 444888p 44488s")},
    {"清一色",
     "全部由同一花色的序数牌组成",
     "Made up of one suit only, with no honors.",
     {"无字", "缺一门"}, true, parseHand("12344456788899p")},
    {"一色三同顺",
     "同一花色、序数相同的三副顺子",
     "Three identical chows of one suit.",
     {"一色三节高", "一般高"}, true, parseHand("[234m] [234m] [234m] 666p 99p")},
    {"一色三节高",
     "同一花色、序数依次递增一位的三副刻子（或杠）",
     "Three pungs or kongs of one suit, each one number higher than the last.",
     {"一色三同顺", "一般高"}, true, parseHand("[555s] 666777888p Rd Rd")},
    {"全大",
     "全部由序数牌7、8、9组成",
     "Made up of suit tiles 7, 8 and 9 only.",
     {"无字", "大于五"}, true, parseHand("999m 789p 789888s 99p")},
    {"全中",
     "全部由序数牌4、5、6组成",
     "Made up of suit tiles 4, 5 and 6 only.",
     {"无字", "断幺"}, true, parseHand("[456s] [444s] [555s] [666s] 66p")},
    {"全小",
     "全部由序数牌1、2、3组成",
     "Made up of suit tiles 1, 2 and 3 only.",
     {"无字", "小于五"}, true, parseHand("[123s] [123p] [123s] [123m] 33s")},
    // ---- 16 ----
    {"清龙",
     "同一花色的123、456、789三副顺子",
     "Chows 1-2-3, 4-5-6 and 7-8-9 of one suit.",
     {"老少副", "连六"}, true, parseHand("[123s] [456s] [789s] 66688p")},
    {"三色双龙会",
     "两种花色各有123和789两副顺子，第三种花色的5作将",
     "Chows 1-2-3 and 7-8-9 in each of two suits, with a pair of 5 of the third suit.",
     {"无字", "平和", "老少副", "喜相逢"}, true, parseHand("123789m 123789p 55s")},
    {"一色三步高",
     "同一花色的三副顺子，起头的牌依次递增一位，或依次递增两位",
     "Three chows of one suit, each starting one number (or two numbers) higher than the last.",
     {}, true, parseHand("[123p] [234p] 345p SS S 55s")},
    {"全带五",
     "每副顺子、刻子（或杠）和将牌都带有5",
     "Every chow, pung, kong and the pair hold a 5.",
     {"无字", "断幺"}, true, parseHand("[345m] [456m] [555p] [555s] 55m")},
    {"三同刻",
     "三种花色、序数相同的三副刻子（或杠）",
     "Pungs or kongs of the same number in all three suits.",
     {"双同刻"}, true, parseHand("[333p] [333m] [333s] [123s] 44m")},
    {"三暗刻",
     "三副暗刻，暗杠也算暗刻；本游戏中，用别人打出的牌凑成的刻子也算暗刻",
     "Three concealed pungs; a concealed kong counts as one. In this game a pung completed with a discard counts as concealed too.",
     {"双暗刻"}, true, parseHand("[345s] 444777m 999p 66s")},
    // ---- 12 ----
    {"全不靠",
     "十四张全是单张：字牌各不相同，序数牌按147、258、369分在三种花色，不成对也不成组",
     "Fourteen single tiles: different honors, and suit tiles from 1-4-7, 2-5-8 and 3-6-9, each group in a different suit; no pair, no set.",
     {"门前清", "单钓将", "五门齐", "不求人"}, true, parseHand("147m 258p 36s SWN Rd Gr Wh")},
    {"组合龙",
     "门前清，三种花色的147、258、369各占一种花色组成九张的组合龙，其余五张为一副顺子或刻子加一对将牌，也可以与单张的字牌组成全不靠",
     "Concealed, the nine tiles 1-4-7, 2-5-8 and 3-6-9, each group in a different suit, with one more set and a pair, or with single honors as in Honors and knitted.",
     {}, true, parseHand("123p 147m 258p 369s 66s")},
    {"大于五",
     "全部由序数牌6至9组成",
     "Made up of suit tiles 6 to 9 only.",
     {"无字"}, true, parseHand("[789s] [678p] [777p] 789m 99s")},
    {"小于五",
     "全部由序数牌1至4组成",
     "Made up of suit tiles 1 to 4 only.",
     {"无字"}, true, parseHand("[111m] [222m] [333m] [123s] 44p")},
    {"三风刻",
     "三副风刻（或杠）",
     "Pungs or kongs of three winds.",
     {"缺一门"}, true, parseHand("[SSS] [WWW] [NNN] 23466p")},
    // ---- 8 ----
    {"花龙",
     "三种花色的三副顺子组成123、456、789，每种花色一副",
     "Chows 1-2-3, 4-5-6 and 7-8-9, each in a different suit.",
     {}, true, parseHand("[123m] [456s] [789p] [456p] 77m")},
    {"推不倒",
     "全部由上下对称的牌组成：筒子1、2、3、4、5、8、9，条子2、4、5、6、8、9和白板",
     "Made up of tiles that look the same upside down: dots 1, 2, 3, 4, 5, 8, 9, bamboo 2, 4, 5, 6, 8, 9 and the white dragon.",
     {"缺一门"}, true, parseHand("[345p] [345p] [456s] 888p 55s")},
    {"三色三同顺",
     "三种花色、序数相同的三副顺子",
     "Chows of the same numbers in all three suits.",
     {"喜相逢"}, true, parseHand("[678m] [678s] [678p] 678p 99s")},
    {"三色三节高",
     "三种花色的三副刻子（或杠），序数依次递增一位",
     "Pungs or kongs in all three suits, their numbers one higher each.",
     {}, true, parseHand("[222p] [333s] [444m] [678s] 88s")},
    {"无番和",
     "和牌时数不出任何番种，花牌除外",
     "A winning hand with no other pattern; flowers apart.",
     {}, true, parseHand("[123p] [444s] [789m] 34p Rd Rd 5p")},
    {"妙手回春",
     "摸到牌墙上的最后一张牌自摸和牌",
     "Winning on the last tile drawn from the wall.",
     {"自摸"}, false, {}},
    {"海底捞月",
     "和牌墙摸完后打出的最后一张牌",
     "Winning on the discard of the last tile drawn.",
     {}, false, {}},
    {"杠上开花",
     "开杠后从牌墙尾部补进的牌正好和牌",
     "Winning on the replacement tile drawn after a kong.",
     {"自摸"}, false, {}},
    {"抢杠和",
     "别人把摸到的牌加到碰出的刻子上成杠时，和这张牌",
     "Winning on the tile another player adds to an exposed pung to make a kong.",
     {"和绝张"}, false, {}},
    // ---- 6 ----
    {"碰碰和",
     "由四副刻子（或杠）加将牌组成",
     "Four pungs or kongs and a pair.",
     {}, true, parseHand("[333m] 888m 555999p 88s")},
    {"混一色",
     "由一种花色的序数牌和字牌组成",
     "One suit with honors.",
     {"缺一门"}, true, parseHand("[123m] [789m] 456789m Rd Rd")},
    {"三色三步高",
     "三种花色的三副顺子，起头的牌依次递增一位",
     "Chows in all three suits, each starting one number higher.",
     {}, true, parseHand("[123s] [234m] [345p] [456s] 55m")},
    {"五门齐",
     "和牌中筒、条、万、风牌、箭牌五种都有",
     "Dots, bamboo, characters, winds and dragons all in the hand.",
     {}, true, parseHand("234m 456p 789s Gr Gr Gr WW")},
    {"全求人",
     "四副牌全靠吃、碰、明杠得来，手中只剩一张牌，和别人打出的牌",
     "All four sets taken from others' discards, winning on a discard with a single tile left.",
     {"单钓将"}, false, {}},
    {"双暗杠",
     "手中有两副暗杠",
     "Two concealed kongs.",
     {"双暗刻"}, true, parseHand("{WWWW} {2222m} [345p] [567p] 88m")},
    {"双箭刻",
     "两副箭刻（或杠）",
     "Pungs or kongs of two dragons.",
     {"箭刻"}, true, parseHand("[RdRdRd] [GrGrGr] [123s] 23488p")},
    // ---- 4 ----
    {"全带幺",
     "每副顺子、刻子（或杠）和将牌都带有1、9或字牌",
     "Every chow, pung, kong and the pair hold a 1, a 9 or an honor.",
     {}, true, parseHand("[123m] [123p] 999m 789p EE")},
    {"不求人",
     "没有吃、碰、明杠，自摸和牌",
     "Winning on your own draw without chow, pung or exposed kong.",
     {"门前清", "自摸"}, false, {}},
    {"双明杠",
     "手中有两副明杠",
     "Two exposed kongs.",
     {"明杠"}, true, parseHand("[1111p] [NNNN] 999m 999p 77s")},
    {"和绝张",
     "和牌的这张牌，桌面上的弃牌和副露中已亮出三张",
     "Winning on a tile of which the other three already lie open on the table.",
     {}, false, {}},
    // ---- 2 ----
    {"箭刻",
     "一副中、发或白的刻子（或杠）",
     "A pung or kong of one dragon.",
     {}, true, parseHand("444m 345p 666s Rd Rd Rd 99s")},
    {"圈风刻",
     "一副与圈风相同的风刻（或杠），这副刻子不再计幺九刻。本游戏计这个番种时，圈风每盘都换，就是局名中“某局”的风："
     "东局为东，南局为南，西局为西，北局为北，与这一圈的风无关，如“东风 南局”时圈风为南",
     "A pung or kong of the prevailing wind; it does not count as a Terminal or non-special wind triplet. In this "
     "game the prevailing wind changes every hand: it is the wind of the hand in the round label, not the round's "
     "wind. In \"East wind South hand\" it is south, so a pung of east scores only Terminal or non-special wind "
     "triplet (unless east is your seat wind).",
     {}, false, {}},
    {"门风刻",
     "一副与本门风相同的风刻（或杠），这副刻子不再计幺九刻",
     "A pung or kong of your own seat wind; it does not count as a Terminal or non-special wind triplet.",
     {}, false, {}},
    {"门前清",
     "没有吃、碰、明杠，和别人打出的牌",
     "Winning on a discard without chow, pung or exposed kong.",
     {}, false, {}},
    {"平和",
     "由四副顺子和序数牌作将组成",
     "Four chows and a pair of suit tiles.",
     {"无字"}, false, {}},
    {"四归一",
     "和牌中有四张相同的牌，不是杠，其中三张作刻子，另一张用在顺子里",
     "Four of one tile in the hand without a kong: three as a pung and the fourth in a chow.",
     {}, true, parseHand("[555s] 567123678s SS")},
    {"双同刻",
     "两种花色序数相同的两副刻子（或杠）",
     "Pungs or kongs of the same number in two suits.",
     {}, true, parseHand("[222m] 222555333p 99s")},
    {"双暗刻",
     "两副暗刻，暗杠也算暗刻；本游戏中，用别人打出的牌凑成的刻子也算暗刻",
     "Two concealed pungs; a concealed kong counts as one. In this game a pung completed with a discard counts as concealed too.",
     {}, true, parseHand("[999m] [RdRdRd] 222m 333p 11s")},
    {"暗杠",
     "手中有一副暗杠",
     "One concealed kong.",
     {}, true, parseHand("{1111m} 789678m NN N EE")},
    {"断幺",
     "和牌中没有1、9和字牌",
     "No 1, no 9 and no honors in the hand.",
     {"无字"}, true, parseHand("[333p] 456m 678p 56722s")},
    // ---- 1 ----
    {"一般高",
     "同一花色、序数相同的两副顺子",
     "Two identical chows of one suit.",
     {}, true, parseHand("[678m] 67822233311m")},
    {"喜相逢",
     "两种花色、序数相同的两副顺子",
     "Chows of the same numbers in two suits.",
     {}, true, parseHand("[789s] [789m] [123m] 456m 99s")},
    {"连六",
     "同一花色相连的六张牌组成的两副顺子",
     "Two chows of one suit that make six numbers in a row.",
     {}, true, parseHand("[456p] [789p] [123m] [456s] 77m")},
    {"老少副",
     "同一花色的123和789两副顺子",
     "Chows 1-2-3 and 7-8-9 of one suit.",
     {}, true, parseHand("123789m EE Rd Rd Rd 444s")},
    {"幺九刻",
     "一副序数牌1或9的刻子（或杠），或既非圈风也非门风的风刻",
     "A pung or kong of a 1 or a 9, or of a wind that is neither the prevailing wind nor your seat wind.",
     {}, true, parseHand("111789m 999p 789m EE")},
    {"明杠",
     "手中有一副明杠",
     "One exposed kong.",
     {}, false, {}},
    {"缺一门",
     "筒、条、万三种花色中缺少一种",
     "One of the three suits is missing.",
     {}, false, {}},
    {"无字",
     "和牌中没有风牌和箭牌",
     "No winds and no dragons in the hand.",
     {}, false, {}},
    {"边张",
     "只和123中的3或789中的7",
     "Waiting only for the 3 of 1-2-3 or the 7 of 7-8-9.",
     {}, false, {}},
    {"坎张",
     "只和顺子中间的那张牌",
     "Waiting only for the middle tile of a chow.",
     {}, false, {}},
    {"单钓将",
     "只和作将牌的那一张",
     "Waiting only for the tile that completes the pair.",
     {}, false, {}},
    {"自摸",
     "自己摸到和牌的那张牌",
     "Winning on your own draw.",
     {}, false, {}},
    {"花牌",
     "每张花牌计一番，和牌后另加，不算在起和番数之内",
     "Each flower is worth one point, added after the win; flowers do not count toward the points needed to win.",
     {}, false, {}},
};
// Catches a row lost or added while editing. It counts rows and does not compare names, so one
// pattern entered twice in place of another would still give 81.
static_assert(std::size(kWritten) == 81, "the sheet lists 81 patterns");

// Not constexpr: reaching it while the compiler fills the sheet stops the build there.
void unknownPattern(const char*) {}

// Joins each written row with its scoring entry and returns the result by value. Taking the array
// by reference lets the compiler deduce N from it, so the result has exactly one entry per row; a
// plain pointer parameter would lose the length. The name checks work by making constant
// evaluation fail, so they depend on the result initializing a constexpr variable, as kEntries
// does.
template <size_t N>
constexpr std::array<PatternEntry, N> withVocabulary(const Written (&written)[N]) {
    // The braces matter: before C++20 a constexpr function may not declare a variable without
    // initializing it. They also give each field a defined value before the loop fills it.
    std::array<PatternEntry, N> out{};
    for (size_t i = 0; i < N; ++i) {
        const Written& w = written[i];
        // The position in the scoring table, which is independent of i. The first row, 大四喜, lands
        // in out[0] whatever index the lookup gives for it.
        const int index = fanPatternIndex(w.nameZh);
        // A negative index means the name was not found. The call then ends constant evaluation,
        // so a mistyped name is a build error and not a wrong entry. This has to come before the
        // index is used below.
        if (index < 0) unknownPattern(w.nameZh);
        // Checks the excluded names in the same way, with the index used only for the test. All
        // eight slots are visited and null ones skipped before the lookup, so a row with two names
        // makes two lookups.
        for (const char* name : w.notCounted)
            if (name && fanPatternIndex(name) < 0) unknownPattern(name);
        const FanPattern& pattern = kFanPatterns[index];
        PatternEntry& e = out[i];
        // Points and both names come from the scoring table, so a change of value or English name
        // there reaches this table at the next build without touching the rows.
        e.points = pattern.points;
        e.nameZh = pattern.nameZh;
        e.nameEn = pattern.nameEn;
        e.textZh = w.textZh;
        e.textEn = w.textEn;
        // Copies all eight slots, nulls included, so the end of a short list can still be
        // recognized in the entry. The names stay Chinese here; their English forms are not stored
        // with the entry. The bound comes from Written, so the target array needs room for at
        // least as many slots.
        for (size_t k = 0; k < std::size(w.notCounted); ++k) e.notCounted[k] = w.notCounted[k];
        e.hasExample = w.hasExample;
        // Copied for rows without an example too, where it is the empty hand from {}. hasExample
        // is what tells the two cases apart.
        e.example = w.example;
    }
    return out;
}

// Being constexpr forces the join and its name checks to run in the compiler. It also means the
// table is ready before any dynamic initialization, so code running in static constructors can
// read it.
constexpr std::array<PatternEntry, std::size(kWritten)> kEntries = withVocabulary(kWritten);

}  // namespace

// Gives access to the table without exposing its array type or length. The pointer refers to
// static storage: it stays valid for the whole run, must not be freed, and the entries cannot be
// modified through it.
const PatternEntry* helpPatterns(size_t& count) {
    // Overwrites whatever the caller passed in. With 81 rows the valid indexes are 0 to 80, and no
    // end marker follows the last entry, so loops have to use this count.
    count = kEntries.size();
    return kEntries.data();
}

}  // namespace help
