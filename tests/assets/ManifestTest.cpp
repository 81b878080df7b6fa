// The manifest lists exactly the assets the game loads, and reads as the tool expects.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "AssetFiles.h"

namespace {

using asset_test::manifest;

// The 34 kinds of tile: dots, bamboo, characters, dragons, winds.
const int kTileCodes[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  17, 18, 19, 20, 21, 22, 23, 24,
                          25, 33, 34, 35, 36, 37, 38, 39, 40, 41, 49, 50, 51, 52, 53, 54, 55};

// The voice word of a tile code, as the table builds the discard call.
std::string voiceWord(int code) {
    // Indexed by code minus 49, so the order must follow the codes: 49 is bai, 51 is fa, 52 is
    // dongfeng and 55 is beifeng.
    const char* const honours[] = {"bai", "zhong", "fa", "dongfeng", "nanfeng", "xifeng", "beifeng"};
    // Indexed by the code's high four bits: 0 for codes 1 to 9, 1 for 17 to 25, 2 for 33 to 41.
    const char* const suits[] = {"tong", "tiao", "wan"};
    // The honours must be taken out first: 49 >> 4 is 3, which is past the end of suits.
    if (code >= 49) return honours[code - 49];
    // The low four bits are the rank. Code 18 gives 2 and suit 1, so "2tiao"; code 41 gives 9 and
    // suit 2, so "9wan".
    return std::to_string(code & 15) + suits[code >> 4];
}

// Every file name the game's code asks for, built the way the code builds them.
std::set<std::string> namesTheGameLoads() {
    std::set<std::string> names;
    // The loop variables are std::string, not const char*, so that + joins the parts; two plain
    // pointers could not be added.
    for (const std::string side : {"down", "right", "up", "left"}) {
        for (const std::string suffix : {"_stand.png", "_lie.png", "_cover.png", "_sparrow.png", ".png"})
            names.insert(side + suffix);
        names.insert(side + "_out_indicator.png");
    }
    for (const char* n : {"down_stand_gray.png", "down_stand_mid.png", "down_cover_big.png", "down_cover_mid.png",
                          "down_stand_small.png", "down_lie_big.png", "down_lie_big_gray.png", "down_lie_mid.png",
                          "down_big_sparrow.png", "down_big_gray_sparrow.png", "down_mid_sparrow.png", "flower.png",
                          "flower_mid.png"})
        names.insert(n);
    // Both ends count: dice_l1.png and dice_r1.png up to dice_l6.png and dice_r6.png, twelve
    // names.
    for (int face = 1; face <= 6; ++face) {
        names.insert("dice_l" + std::to_string(face) + ".png");
        names.insert("dice_r" + std::to_string(face) + ".png");
    }
    // Pictures with a simplified, a traditional and an English version.
    for (const std::string base : {"btn_again2", "btn_again2_on", "btn_result", "btn_result_on", "score_panel",
                                   "again_btn", "again_btn_on", "title", "single_btn", "single_btn_on",
                                   "select_fan_panel", "setting_panel", "btn_continue_off", "btn_continue_on",
                                   "btn_close2", "btn_close2_on", "help_panel", "buhua_tip"}) {
        // The empty suffix gives the simplified picture. The language always comes last, after any
        // "_on": btn_again2_on.png, btn_again2_on_t.png, btn_again2_on_en.png.
        for (const std::string suffix : {"", "_t", "_en"}) names.insert(base + suffix + ".png");
    }
    // Kept out of the loop above because the language goes before "-big" here: bg_t-big.png, not
    // bg-big_t.png.
    for (const std::string suffix : {"", "_t", "_en"}) names.insert("bg" + suffix + "-big.png");
    // Pictures with a Chinese and an English version only.
    for (const std::string base : {"btn_chi", "btn_chi_on", "btn_peng", "btn_peng_on", "btn_gang", "btn_gang_on",
                                   "btn_bu", "btn_bu_on", "btn_hu", "btn_hu_on", "btn_guo", "btn_guo_on", "btn_0fan", "btn_0fan_on",
                                   "btn_4fan", "btn_4fan_on", "btn_8fan", "btn_8fan_on", "btn_mainscene_off",
                                   "btn_mainscene_on", "huang_zhuang"}) {
        // No "_t" name is made for these, so a btn_chi_t.png in the manifest would be reported as
        // not loaded.
        names.insert(base + ".png");
        names.insert(base + "_en.png");
    }
    for (const std::string word : {"chi", "peng", "gang", "hu", "zimo"}) {
        names.insert(word + "_tip.png");
        names.insert(word + "_tip_en.png");
    }
    for (const char* n :
         {"lord.png", "feng.png", "indice.png", "tip_flower.png", "number_win.png", "number_lose.png",
          "number_final_win.png", "number_final_lose.png", "number_money.png", "action_frame.png",
          "select_chi_frame.png", "chi_back.png", "chi_back_on.png", "btn_close.png", "action_back.png",
          "flower_back.png", "out_tip.png", "out_tip_sparrow.png", "huang_zhuang_back.png", "text_tip_back.png",
          "text_game_result.png", "start_bg-iPad.png", "start_bg-iPhone4.png", "start_bg-iPhone5.png",
          "start_bg-iPhone6.png", "start_bg-big.png", "question_off.png", "question_on.png", "setting_off.png",
          "setting_on.png", "money_frame.png", "money_frame_on.png", "money_adrd.png", "uncheck.png", "check.png",
          "select_room_panel.png", "liu_liu_shun.png", "si_xi.png", "ban_ban_hu.png", "que_yi_se.png", "flash_bk.png",
          "buy_tip_frame.png", "btn_buy.png", "btn_buy_on.png", "btn_nobuy.png", "btn_nobuy_on.png", "loading.png"})
        names.insert(n);
    // These effects have one version each; only the spoken words below also get a "g_" file.
    for (const char* n : {"GAME_START", "dice", "send", "select", "shuffle", "click", "dropCoin", "win", "lost"})
        names.insert(std::string("ogg/") + n + ".ogg");
    // The claims and the flower call join the 34 tile words in one set, 39 words in all, each
    // giving two files.
    std::set<std::string> words = {"chi", "peng", "gang", "hu", "buhua"};
    for (int code : kTileCodes) words.insert(voiceWord(code));
    for (const auto& w : words) {
        names.insert("ogg/" + w + ".ogg");
        names.insert("ogg/g_" + w + ".ogg");
    }
    for (const char* n : {"HYXingKaiJ.ttf", "HYXingKaiF.ttf", "FZLanTingHeiS.ttf", "FZLanTingHeiT.ttf",
                          "MaiandraGD.ttf", "HelveticaNeue.ttf", "Arial.ttf"})
        names.insert(n);
    return names;
}

TEST(Manifest, ReadsWithoutErrors) {
    // ADD_FAILURE does not end the test, so one run shows all the errors of the manifest.
    for (const auto& e : manifest().errors) ADD_FAILURE() << e;
    // Text without any asset line parses without errors, so the loop above would pass on an empty
    // manifest.
    EXPECT_FALSE(manifest().assets.empty());
}

TEST(Manifest, ListsExactlyTheNamesTheGameLoads) {
    // A set hides a name listed twice; that is left to the parser, which reports it as an error.
    std::set<std::string> listed;
    for (const auto& a : manifest().assets) listed.insert(a.name);
    // The two sets are compared one way and then the other, rather than with a single equality, so
    // that each failure names the file and says which side lacks it.
    for (const auto& n : namesTheGameLoads()) EXPECT_TRUE(listed.count(n)) << "missing from the manifest: " << n;
    auto expected = namesTheGameLoads();
    for (const auto& n : listed) EXPECT_TRUE(expected.count(n)) << "not loaded by the game: " << n;
}

TEST(Manifest, VoicesCoverEveryTileKindForBothSexes) {
    int tiles = 0;
    for (int code : kTileCodes) {
        for (const std::string prefix : {"", "g_"}) {
            const auto* a = manifest().find("ogg/" + prefix + voiceWord(code) + ".ogg");
            // Has to be an ASSERT: the lines below dereference the pointer, and find gives null
            // for a name that is not listed.
            ASSERT_NE(a, nullptr) << code;
            EXPECT_EQ(a->painter, "voice");
            // The male files have no prefix, so an empty prefix must go with the painter's first
            // argument "male".
            EXPECT_EQ(a->arg(0), prefix.empty() ? "male" : "female") << a->name;
            ++tiles;
        }
    }
    // 34 codes times two voices. It fails if a code is added to or dropped from kTileCodes without
    // changing this number.
    EXPECT_EQ(tiles, 68);
}

struct ParseCase {
    // A whole manifest, which may hold several lines; the case listed twice needs two.
    const char* text;
    bool ok;
};

TEST(Manifest, RejectsMalformedLines) {
    // Most bad cases are the first good line with one thing wrong, so the error can come only from
    // that. In the 10x9 case the width does split into two cells, but the height of 9 does not.
    const ParseCase cases[] = {
        {"a.png 10x10 - plate", true},
        {"a.png 10x10 - plate \"two words\"", true},
        {"a.png 10x10 - plate \"open", false},        // unterminated text
        {"a.png 10x10", false},                       // no painter
        {"a.png 10x9 2x2 tile-faces down", false},    // cells do not split the picture
        {"a.png axb - plate", false},                 // size not a number
        {"a.bmp 10x10 - plate", false},               // a picture that is no PNG
        {"a.png 10x10 - plate\na.png 10x10 - plate", false},  // listed twice
        {"# only a comment\n\n", true},
    };
    for (const auto& c : cases) {
        auto m = assets::Manifest::parse(c.text);
        // Only whether there are errors is checked, not their wording or number.
        EXPECT_EQ(m.errors.empty(), c.ok) << c.text;
    }
}

TEST(Manifest, ParsesQuotedTextAndOptions) {
    // Arguments count from 0 after the painter "button": red, en, Play Again, pressed. The quoted
    // words make one argument without their quotes, and what follows # is dropped.
    auto m = assets::Manifest::parse("x_en.png 300x120 - button red en \"Play Again\" pressed  # note\n");
    ASSERT_EQ(m.assets.size(), 1u);
    const auto& a = m.assets[0];
    EXPECT_EQ(a.arg(2), "Play Again");
    EXPECT_TRUE(a.has("pressed"));
    EXPECT_FALSE(a.has("note"));
    // The value of a word is the argument right after it, here "en" after "red"; a word that is
    // not there gives the fallback.
    EXPECT_EQ(a.value("red"), "en");
    EXPECT_EQ(a.value("absent", "fallback"), "fallback");
}

TEST(Manifest, FindsTheBaseOfEachVariant) {
    // An empty second name means the picture is no variant. Only the language part is taken off,
    // so "_on" stays, and the "g_" of a voice does not count as one.
    const std::pair<const char*, const char*> cases[] = {
        {"btn_chi_on_en.png", "btn_chi_on.png"}, {"score_panel_t.png", "score_panel.png"},
        {"bg_t-big.png", "bg-big.png"},          {"bg_en-big.png", "bg-big.png"},
        {"btn_chi.png", ""},                     {"start_bg-big.png", ""},
        {"ogg/g_hu.ogg", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(assets::variantBase(c.first), c.second) << c.first;
}

}  // namespace
