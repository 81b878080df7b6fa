/*
 * Assembles the rules help as plain data, with no drawing. The Guobiao sheet is a flat list of
 * elements in reading order, put together from fixed texts, three term tables and the pattern
 * table of helpPatterns; the regional rule sets are bare paragraphs. HelpPanel walks the list from
 * its end upwards, so the order of the push_back calls is the order on screen. Sizes stay in
 * design units here; the panel scales them.
 */
#include "shell/HelpContent.h"

#include <cstring>

#include "table/GameKind.h"

namespace help {

namespace {

using Kind = Element::Kind;

// Font sizes of the sheet.
constexpr float kParagraphSize = 50, kGroupSize = 60, kSectionSize = 70;

Element gap(float size) {
    Element e{Kind::Gap};
    e.size = size;
    return e;
}

Element text(const std::string& t, float size, float offsetX, float offsetY) {
    Element e{Kind::Text};
    e.text = t;
    e.size = size;
    e.offsetX = offsetX;
    e.offsetY = offsetY;
    return e;
}

// Indent 90 and size 50 are shared by the sheet's running text; the English play section passes 30
// or 40 to leave more room below.
Element paragraph(const std::string& t, float offsetY = 20) { return text(t, kParagraphSize, 90, offsetY); }
// A section heading between a gap above and a narrower one below.
void heading(std::vector<Element>& sheet, const char* title, float offsetY = 40) {
    sheet.push_back(gap(50));
    sheet.push_back(text(title, kSectionSize, 30, offsetY));
    sheet.push_back(gap(30));
}

// Font size and indent are not set: HelpPanel chooses them for entries, with name and text side by
// side in Chinese and name above text in English.
Element entry(const std::string& name, const std::string& t) {
    Element e{Kind::Entry};
    e.name = name;
    e.text = t;
    return e;
}

Element tableRow(const char* name, const char* t) {
    Element e{Kind::TableRow};
    e.name = name;
    e.text = t;
    return e;
}

// The tiles are not measured when the sheet is stacked, so offsetY has to reserve the band they
// are drawn in: 244 for one row, 488 for two.
Element legend(const char* label, int tileType, float offsetX, float offsetY) {
    Element e{Kind::Legend};
    e.name = label;
    e.tileType = tileType;
    e.offsetX = offsetX;
    e.offsetY = offsetY;
    return e;
}

// The row takes no offset of its own and reaches 20 units above the height it adds, so the
// paragraph before it must leave at least 20 below itself; the ones here leave 40.
Element tileSet(const TileList& tiles) {
    Element e{Kind::TileSet};
    e.tiles = tiles;
    return e;
}

// The example sets of the English sheet's play section.
constexpr TileList kChowSet = lyingRow("123p"), kPungSet = lyingRow("555s"), kKongSet = lyingRow("5555m"),
                   kPairSet = lyingRow("RdRd");

struct Term {
    const char* name;
    const char* text;
};

const Term kGlossaryZh[] = {
    {"庄家", "每盘第一个摸牌的人。庄家按逆时针方向轮换，每盘换一次，不连庄。"},
    {"上家", "坐在自己左手边的玩家。"},
    {"对家", "坐在自己对面的玩家。"},
    {"下家", "坐在自己右手边的玩家。"},
    {"盘", "从第一次摸牌开始，到有人和牌或荒庄为止，称为一盘。"},
    {"圈", "每位玩家各做一次庄家，共四盘，称为一圈。"},
    {"局", "四圈为一局，每位玩家在东、南、西、北四个风位上各坐一次。"},
    {"门风", "各人座位的风：庄家为东，按逆时针方向依次为南、西、北。"},
    {"圈风", "每一圈的风，四圈依次为东、南、西、北。"},
    {"局名", "每盘的名称，由圈风和本盘在这一圈中的风位组成，如东风圈的第二盘称为“东圈南盘”。"},
    {"序数牌", "万子、筒子、条子三种花色的牌，每种花色从一到九。"},
    {"箭牌", "中、发、白三种牌。"},
    {"风牌", "东、南、西、北四种牌。"},
    {"字牌", "箭牌和风牌的合称。"},
    {"幺九牌", "序数牌中的一和九，以及全部字牌。"},
    {"顺子", "同一花色中序数相连的三张牌。"},
    {"刻子", "三张相同的牌。"},
    {"对子", "两张相同的牌。"},
    {"将牌", "和牌时作为那一对的两张牌。"},
    {"吃", "用自己的两张牌和上家打出的一张牌组成顺子。"},
    {"碰", "用自己的两张相同的牌和任何一家打出的同样一张牌组成刻子。"},
    {"杠", "四张相同的牌组成的一组。"},
    {"明杠", "手中有三张相同的牌时杠别人打出的第四张，或把自己摸到的第四张加到自己碰出的刻子上。"},
    {"暗杠", "自己摸齐四张相同的牌后开杠，杠出的牌扣着放。"},
    {"补花", "亮出花牌，从牌墙尾部补摸同样张数的牌。"},
    {"自摸", "用自己摸到的牌和牌。"},
    {"点炮", "和别人打出的牌；打出这张牌的人称为点炮。"},
    {"流局", "牌墙摸完、最后一张牌打出后仍然无人和牌，本盘不计输赢。"},
};

// Goes through tableRow() rather than entry(), which in English would put the term on a line above
// its text. Some rows only point to another, such as Triplet to Pung, so renaming a term means
// changing those too.
const Term kGlossaryEn[] = {
    {"Dealer", "The player who breaks the wall, deals and plays first; the dealer's seat wind is east."},
    {"Hand", "Play from the deal until someone wins or the wall runs out; four hands make a round."},
    {"Round", "Four hands, each player dealing once; four rounds make a game."},
    {"Game", "Four rounds, or 16 hands."},
    {"Wind (seat)", "The wind of a player's seat for the hand."},
    {"Wind (prevalent)", "The wind of the round."},
    {"Suit", "The 108 bamboo, character and dot tiles, numbered 1 to 9."},
    {"Dragons (tiles)", "Red, green and white."},
    {"Wind (tiles)", "East, south, west and north."},
    {"Honor (tiles)", "The winds and the dragons."},
    {"Ends", "The 1 and 9 of each suit, and all honors."},
    {"Sequence", "Tiles of one suit with consecutive numbers."},
    {"Triplet", "See pung."},
    {"Pair", "Two identical tiles, also called eyes or head."},
    {"Eyes", "See pair."},
    {"Chow", "A sequence of three tiles of one suit."},
    {"Pung", "Three identical tiles."},
    {"Kong", "Four identical tiles."},
    {"Flowers (tiles)", "The four flowers and the four seasons: bonus tiles worth one point each."},
    {"Self-drawn", "Winning on a tile you drew yourself."},
    {"Hu", "The call that declares a win."},
    {"Draw", "A hand that nobody wins."},
};

// In the first rows the digits show the grouping, the pair first: 11 111 123 123 123 is a pair,
// one pung and three chows. The last four rows send the reader to a point group and pattern name
// in the list below, so they must follow any change of points or name there.
const Term kShapesZh[] = {
    {"11 123 123 123 123", "4副顺子+1对将牌"},
    {"11 111 123 123 123", "3副顺子+1副刻子+1对将牌"},
    {"11 111 111 123 123", "2副顺子+2副刻子+1对将牌"},
    {"11 111 111 111 123", "1副顺子+3副刻子+1对将牌"},
    {"11 111 111 111 111", "4副刻子+1对将牌"},
    {"11 11 11 11 11 11 11", "七对"},
    {"十三幺", "见：番种说明 - 88番 - 十三幺"},
    {"七星不靠", "见：番种说明 - 24番 - 七星不靠"},
    {"全不靠", "见：番种说明 - 12番 - 全不靠"},
    {"组合龙", "见：番种说明 - 12番 - 组合龙"},
};

// The point groups' headings, by points.
struct GroupHeading {
    int points;
    const char* zh;
    const char* en;
};

// The totals are typed into the texts, not counted from the pattern table. They add up to 81 (7 +
// 6 + 2 + 3 + 9 + 6 + 5 + 9 + 7 + 4 + 10 + 13), the number the English sheet states under
// Combinations, so adding a pattern means changing a heading in both languages and that sentence.
const GroupHeading kGroups[] = {
    {88, "88番(共7个)", "88 points (Total of 7 hands)"},
    {64, "64番（共6个）", "64 points (Total of 6 hands)"},
    {48, "48番（共2个）", "48 points (Total of 2 hands)"},
    {32, "32番（共3个）", "32 points (Total of 3 hands)"},
    {24, "24番（共9个）", "24 points (Total of 9 hands)"},
    {16, "16番（共6个）", "16 points (Total of 6 hands)"},
    {12, " 12番（共5个）", "12 points (Total of 5 hands)"},
    {8, "8番（共9个）", "8 points (Total of 9 hands)"},
    {6, "6番（共7个）", "6 points (Total of 7 hands)"},
    {4, "4番（共4个）", "4 points (Total of 4 hands)"},
    {2, "2番（共10个）", "2 points (Total of 10 hands)"},
    {1, "1番（共13个）", "1 point (Total of 13 hands)"},
};

// Points without a heading give an empty text rather than null, which matters because the result
// is turned into a std::string.
const char* groupHeading(int points, bool chinese) {
    for (const GroupHeading& g : kGroups)
        if (g.points == points) return chinese ? g.zh : g.en;
    return "";
}

// The Chinese name is the key for both languages, compared byte for byte, so a spelling that
// differs in one character finds nothing. Of two entries with the same name the first is returned.
const PatternEntry* entryNamed(const char* nameZh) {
    size_t count = 0;
    const PatternEntry* entries = helpPatterns(count);
    for (size_t i = 0; i < count; ++i)
        if (std::strcmp(entries[i].nameZh, nameZh) == 0) return &entries[i];
    return nullptr;
}

// The twelve point groups: heading, gap, entries; a gap between one group and the next heading.
void addPatterns(std::vector<Element>& sheet, bool chinese) {
    size_t count = 0;
    const PatternEntry* entries = helpPatterns(count);
    for (size_t i = 0; i < count; ++i) {
        const PatternEntry& p = entries[i];
        // A new group is noticed only by comparing with the entry before, so the table must keep
        // equal points together. Points 88, 88, 64 give headings at 0 and 2; 88, 64, 88 would
        // print the 88 heading twice.
        if (i == 0 || p.points != entries[i - 1].points) {
            if (i > 0) sheet.push_back(gap(50));
            sheet.push_back(text(groupHeading(p.points, chinese), kGroupSize, 90, 20));
            sheet.push_back(gap(50));
        }
        const std::string name = chinese ? p.nameZh : p.nameEn;
        if (p.hasExample) {
            // An example is an entry with a hand added: the name and text are built the same way,
            // then the kind is changed so that the panel also draws the tiles.
            Element e = entry(name, patternText(p, chinese));
            e.kind = Kind::Example;
            e.hand = p.example;
            sheet.push_back(e);
        } else {
            sheet.push_back(entry(name, patternText(p, chinese)));
        }
    }
}

// The section numbers 一 to 八 are part of the titles, so inserting or moving a section means
// renumbering by hand.
std::vector<Element> chineseSheet() {
    std::vector<Element> s;
    s.push_back(gap(50));
    s.push_back(paragraph("        国标麻将是一种竞赛麻将，它的规则由国家体育总局于1998年颁布，"
                          "国内外的麻将比赛大多按这套规则进行。"));
    heading(s, "一、名词解释", 50);
    for (const Term& t : kGlossaryZh) s.push_back(entry(t.name, t.text));

    heading(s, "二、麻将牌");
    // The number is the tile type HelpPanel draws, and the list follows the reading order, not the
    // codes: dragons are 5 and flowers 4, yet flowers come last. make_pair turns each literal into
    // a const char*, which gives labels of different lengths one pair type, as the list needs.
    for (const auto& row : {std::make_pair("筒", 0), std::make_pair("条", 1), std::make_pair("万", 2),
                            std::make_pair("风牌", 3), std::make_pair("箭牌", 5), std::make_pair("花牌", 4)})
        s.push_back(legend(row.first, row.second, 90, 244));

    heading(s, "三、补花");
    s.push_back(paragraph("        发牌后从庄家开始，每人把手中的花牌全部亮出放在手牌左边，并从牌墙尾部补摸同样"
                          "张数的牌，其他玩家依次进行。行牌中摸到花牌时，也亮出并从牌墙尾部补摸一张。"));

    heading(s, "四、行牌");
    s.push_back(paragraph("        可吃、碰、杠及点炮和牌。"));

    heading(s, "五、和牌");
    s.push_back(paragraph("        和牌牌型"));
    for (const Term& t : kShapesZh) s.push_back(tableRow(t.name, t.text));

    heading(s, "六、荒庄");
    s.push_back(paragraph("        牌墙上最后一张牌被摸走并打出后，任何人都不能再吃、碰、杠；这时仍然无人和牌，"
                          "即为荒庄，本盘不计输赢。"));

    heading(s, "七、结算");
    s.push_back(paragraph("        和牌后输家按番付给赢家金币，每番的金币数就是牌桌上显示的底分。自摸和牌时，"
                          "其他三家各付起和番数加和牌番数；点炮和牌时，点炮者付起和番数加和牌番数，另外两家"
                          "各付起和番数。起和番数由所选的房间决定（0、4或8番，比赛规则为8番），和牌番数包括"
                          "花牌。"));

    // The same opening as heading(), but without its closing gap of 30: the paragraph follows the
    // title directly, and a gap of 50 parts it from the pattern list.
    s.push_back(gap(50));
    s.push_back(text("八、番种说明", kSectionSize, 30, 40));
    // Where a player who knows the competition rules would think the game miscounts.
    s.push_back(paragraph("        本游戏的计番有几处与国标规则不同：一、计圈风刻时，圈风每盘都换，就是局名中“某局”"
                          "的风，与这一圈的风无关，如“东风 南局”时圈风为南；二、用别人打出的牌凑成的刻子也算暗刻，"
                          "计入双暗刻、三暗刻和四暗刻；三、花牌每张计1番，但不计入起和番数；四、庄家和牌不连庄，"
                          "也不另外加番。"));
    s.push_back(gap(50));
    addPatterns(s, true);
    return s;
}

std::vector<Element> englishSheet() {
    std::vector<Element> s;
    s.push_back(gap(50));
    s.push_back(paragraph("Competition mahjong, also called Guobiao or Chinese Official mahjong, is an international "
                          "standard of rules and scoring set up in 1998. Tournaments around the world play by it, "
                          "and it is known for its many scoring patterns."));
    heading(s, "Glossary", 50);
    for (const Term& t : kGlossaryEn) s.push_back(tableRow(t.name, t.text));

    heading(s, "Tile information");
    for (const auto& row : {std::make_pair("Dots", 0), std::make_pair("Bamboos", 1), std::make_pair("Characters", 2),
                            std::make_pair("Winds", 3), std::make_pair("Dragons", 5)})
        s.push_back(legend(row.first, row.second, 30, 244));
    // 488 is twice 244: HelpPanel sets the long English flower names in two rows of four, and the
    // second would run into the next section with the room of one row.
    s.push_back(legend("Flowers", 4, 30, 488));

    heading(s, "Game Objective", 50);
    s.push_back(paragraph("A winning hand is four sets and a pair, fourteen tiles in all. Each player starts with "
                          "thirteen tiles, draws a fourteenth on each turn and discards one. When a tile is "
                          "discarded, the others may let it pass, claim it to complete a set, or win on it. The "
                          "first player to complete a hand wins."));

    heading(s, "Drawing tiles");
    s.push_back(paragraph("After the deal the dealer (east) discards first. Play then goes counter-clockwise, except "
                          "when a discard is claimed: the turn jumps to the player who claimed it."));

    heading(s, "Game Play");
    s.push_back(paragraph("Any player may take a discard that completes a set, but the set must then be laid open "
                          "on the table.",
                          30));
    s.push_back(paragraph("1.Chow - three tiles of one suit in sequence. Only the discard of the player on your "
                          "left can be claimed for a chow.",
                          40));
    s.push_back(tileSet(kChowSet));
    s.push_back(paragraph("2.Pung - three identical tiles. A discard can be claimed for a pung from any player; "
                          "the claimer then discards.",
                          40));
    s.push_back(tileSet(kPungSet));
    s.push_back(paragraph("3.Kong - four identical tiles. A kong made with a discard is exposed; one made from "
                          "your own hand can be kept concealed.",
                          40));
    s.push_back(tileSet(kKongSet));
    s.push_back(gap(20));
    s.push_back(paragraph("Whichever the case, after a kong you draw a replacement tile from the back end of the "
                          "wall and then discard. A discard cannot turn your exposed pung into a kong.",
                          40));
    s.push_back(paragraph("More details about Kong: a concealed kong is four tiles you drew yourself. It is laid "
                          "face down, you draw a replacement, and it is shown when the hand ends. A fourth tile you "
                          "draw can also be added to your exposed pung to make a kong.",
                          40));
    s.push_back(paragraph("4.Pair -- two identical tiles. A hand has only one, and a discard can be taken for the "
                          "pair only to win.",
                          40));
    s.push_back(tileSet(kPairSet));
    s.push_back(paragraph("When several players want the same discard, a win comes before a pung or a kong, and a "
                          "pung or a kong before a chow. If two players can win on it, the first one to the right "
                          "of the discarder takes it."));

    heading(s, "Flower Tiles");
    s.push_back(paragraph("Flowers are laid open as soon as they are drawn, and a replacement is drawn from the "
                          "back end of the wall. Each flower adds one point to a winning hand. Some variants let a "
                          "player who collects all eight flowers win; in this game they only add points."));

    heading(s, "Waiting to Win");
    s.push_back(paragraph("A hand that needs just one more tile to win is ready, or waiting."));

    heading(s, "Winning");
    s.push_back(paragraph("A winning hand is four sets and a pair; seven pairs and a few special hands win too (see "
                          "the patterns below). After every hand, won or drawn, the deal passes counter-clockwise "
                          "to the next player."));

    heading(s, "Combinations");
    s.push_back(paragraph("A winning hand scores the total of all its patterns. There are 81 of them, worth from 1 "
                          "to 88 points, listed below. Competition rules need at least 8 points to win; in this "
                          "game the room you choose sets the minimum at 0, 4 or 8. Flowers count apart and do not "
                          "help reach the minimum. The dealer scores nothing extra and does not deal again after a "
                          "win. No tile is ever dead: play runs to the last tile of the wall."));
    // These two rules are notes one and two of the Chinese section on scoring; its notes on
    // flowers and on the dealer are in the paragraph above. A change in scoring has to reach both
    // sheets.
    s.push_back(paragraph("Two more rules of this game differ from the competition rules. For Prevailing wind "
                          "triplet the prevailing wind changes every hand: it is the wind of the hand in the round "
                          "label, not the round's wind, so in \"East wind South hand\" it is south. And a pung "
                          "completed with a discard counts as closed, for Two closed triplets, Three closed triplets and "
                          "All closed triplets."));
    addPatterns(s, false);
    return s;
}

}  // namespace

std::vector<Element> guobiaoSheet(bool chinese) { return chinese ? chineseSheet() : englishSheet(); }

// Resolves the names of the patterns not counted first, then joins them to the description. In
// Chinese, text T with names A and B gives T，不计A、B。 and with no names T。 In English the same names
// give a second bullet listing A, B, and one name alone gets a sentence of its own.
std::string patternText(const PatternEntry& entry, bool chinese) {
    std::vector<const char*> names;
    for (const char* nameZh : entry.notCounted) {
        // A null ends the list, so names must be filled from the front; one placed after a null
        // would not be shown.
        if (!nameZh) break;
        const PatternEntry* other = entryNamed(nameZh);
        // A name that matches no entry is printed as it stands, in Chinese even on the English
        // sheet.
        names.push_back(other ? (chinese ? other->nameZh : other->nameEn) : nameZh);
    }
    std::string out = chinese ? entry.textZh : std::string("• ") + entry.textEn;
    if (chinese) {
        for (size_t i = 0; i < names.size(); ++i) out += std::string(i == 0 ? "，不计" : "、") + names[i];
        return out + "。";
    }
    // Has to come before the loop, which would word a single name as a plural.
    if (names.size() == 1) return out + "\n• Point of " + names[0] + " is not counted.";
    for (size_t i = 0; i < names.size(); ++i)
        out += std::string(i == 0 ? "\n• These points are not counted: " : ", ") + names[i];
    // With no names the loop adds nothing and the text goes out without an added stop; with two or
    // more the list is closed by one.
    return names.empty() ? out : out + ".";
}

// Returns pointers to string literals, so the list stays valid after the call. The texts are
// Chinese whatever the language; line breaks and tabs inside them shape the paragraphs, and each
// string becomes one label.
std::vector<const char*> regionalParagraphs(int gameKind) {
    switch (gameKind) {
    case GAME_CHANGSHA:
        return {
            "一、简介\n\t      长沙麻将节奏快、规则简单，只用万、条、筒共108张牌，没有风牌和箭牌。它有四种起手胡，"
            "和牌后还要扎鸟。",
            "二、牌数\n\t      共108张：万、条、筒三种花色，每种花色一至九各四张。",
            "三、摸牌\n\t      庄家起手十四张，其他人十三张。下家可以吃或碰上家打出的牌，另外两家可以碰或杠；"
            "碰优先于吃。",
            "四、庄家\n\t      A. 第一盘由掷骰决定庄家。\n\t      B. 庄家和牌，继续坐庄。\n\t      C. 闲家和牌，"
            "由和牌的人坐庄。\n\t      D. 一炮多响时，由点炮者坐庄。\n\t      E. 荒庄时，由最后摸牌的人坐庄。\n\t      "
            "F. 起手胡不改变庄家。\n\t      G. 庄家离开时，由下家坐庄。",
            "五、胡牌规则\n\t      小胡：四副顺子或刻子加一对将牌，将牌必须是2、5、8。\n\t      大胡：碰碰胡、将将胡、"
            "清一色、七小对、海底捞月、杠上开花、抢杠胡等，将牌不限。",
        };
    // The last string continues section three as a label of its own, so it starts with a tab
    // instead of a title.
    case GAME_SICHUAN:
        return {
            "一、 简介\n\t      成都麻将的核心规则是：手中必须缺一门才能和牌，杠牌当时收钱，流局时查叫。"
            "另有血战到底的玩法：一家和牌后其余的人继续打。",
            "二、 打牌规则\n\t      1. 只用万、条、筒共108张牌。\n\t      2. 不能吃牌，只能碰和杠。\n\t      "
            "3. 手中必须缺一门花色才能和牌。\n\t      4. 最后四张牌每人摸一张，能和则和。\n\t      5. 一炮多响，"
            "几家可以同时和同一张牌。\n\t      6. 明杠、暗杠当时向其他人收钱。\n\t      7. 流局时查叫，没有听牌的人"
            "要赔。\n\t      8. 血战到底时，一家和牌后其余的人继续打。\n\t      9. 第一个和牌的人下一盘坐庄。",
            "三、 计分\n\t      每多一番，分数翻一倍：n番计2的n－1次方分。自摸时其他人各付，点炮时由点炮者付。",
            "\t      一番：平胡。二番：对对胡、带幺九、杠上开花、杠上炮、抢杠胡。三番：清一色、暗七对。四番："
            "清对、龙七对。五番：清七对、清幺九。六番：清龙七对。每有四张相同的牌（一根）另加一番。",
        };
    case GAME_ZHUANZHUAN:
        return {
            "一、 简介\n\t      转转麻将的牌桌上，和牌的人让出座位，由下一位玩家上场。不能吃牌。四张相同的牌"
            "称为一筋。",
            "二、 打牌规则\n\t      1. 只用万、条、筒共108张牌，没有字牌。\n\t      2. 不能吃，只能碰和杠。\n\t      "
            "3. 任意一对都可以作将。\n\t      4. 和牌的人下一盘坐庄。\n\t      5. 和牌和杠牌都按底分的倍数结算。",
        };
    case GAME_HEBEI:
        return {
            "一、 简介\n\t      河北麻将流行于河北各地。",
            "二、 打牌规则\n\t      1. 用万、条、筒和字牌共136张，没有花牌。\n\t      2. 第一盘掷骰定庄。\n\t      "
            "3. 以后按规则轮流坐庄。\n\t      4. 掷骰决定从哪里开牌。\n\t      5. 从庄家开始依次摸牌。\n\t      "
            "6. 可以碰和杠，不能吃。\n\t      7. 杠牌后从牌墙尾部补一张。\n\t      8. 四副顺子或刻子加一对将牌"
            "和牌。\n\t      9. 七对等特殊牌型也可以和牌。\n\t      10. 点炮和牌由点炮者付。\n\t      11. 自摸和牌由"
            "其他三家各付。\n\t      12. 牌墙只剩六墩时荒庄。",
            "三、积分计算\n\t      庄家和闲家和牌的底分不同；各种牌型另有加分；总分等于番数之和；明杠、暗杠另外"
            "收分。",
        };
    // Guobiao has no case here: HelpPanel takes guobiaoSheet for it and never asks. Other codes
    // give no paragraphs, which leaves the panel's sheet empty.
    default:
        return {};
    }
}

}  // namespace help
