// Tiles put together the way the game draws them, and contact sheets for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "AssetFiles.h"
#include "Fonts.h"
#include "Shapes.h"
#include "TilePainter.h"

namespace {

using asset_test::manifest;
using asset_test::outputPath;
using asset_test::picture;

// One way the game draws a tile: its body, the sheet its face is cut from, and where the face sits
// (design units above the body's centre) at what scale. Flowers come from their own strip.
struct TileLook {
    std::string label;
    std::string body;
    std::string faces;    // empty: no face shown
    // faceUp is multiplied by bodyScale when the face is placed, while faceScale applies to the
    // face alone. A look with both scales at 0.6 and faceUp 12 therefore has its face 7.2 pixels
    // above the centre. Negative values put the face below the centre.
    float faceUp = 0, faceScale = 1, bodyScale = 1;
    std::string flowers;  // empty: the game shows no flower this way
    float flowerUp = 0, flowerScale = 1;
};

// The defaults describe a bare body at full size, so a call names only what differs from that. A
// look given faces but no flower strip is left out of the flower checks and the flower columns.
TileLook look(std::string label, std::string body, std::string faces = "", float faceUp = 0, float faceScale = 1,
              float bodyScale = 1, std::string flowers = "", float flowerUp = 0, float flowerScale = 1) {
    return {std::move(label), std::move(body), std::move(faces), faceUp, faceScale, bodyScale,
            std::move(flowers), flowerUp, flowerScale};
}

std::vector<TileLook> tileLooks() {
    std::vector<TileLook> looks = {
        look("stand down big", "down_stand.png", "down_big_sparrow.png", -20, 1, 1, "flower.png", -20),
        look("stand down big gray", "down_stand_gray.png", "down_big_gray_sparrow.png", -20),
        look("stand down big mid", "down_stand_mid.png", "down_big_sparrow.png", -20, 1, 1, "flower.png", -20),
        look("stand down small", "down_stand_small.png", "down_sparrow.png", -20),
        look("lie down big", "down_lie_big.png", "down_big_sparrow.png", 44, 1, 1, "flower.png", 20),
        look("lie down big gray", "down_lie_big_gray.png", "down_big_gray_sparrow.png", 44, 1, 1, "flower.png", 20),
        look("lie down mid", "down_lie_mid.png", "down_mid_sparrow.png", 20, 1, 1, "flower_mid.png", 20),
        look("lie down", "down_lie.png", "down_sparrow.png", 20, 1, 1, "flower_mid.png", 20, 0.73f),
    };
    // The side seats name no flower strip, so their flowers stay empty and only the ordinary faces
    // are drawn on them.
    for (const std::string side : {"right", "up", "left"}) {
        looks.push_back(look("stand " + side, side + "_stand.png"));
        looks.push_back(look("lie " + side, side + "_lie.png", side + "_sparrow.png", 20));
    }
    for (const std::string side : {"down", "right", "up", "left"}) {
        looks.push_back(look("small lie " + side, side + "_lie.png", side + "_sparrow.png", 12, 0.6f, 0.6f));
    }
    // These bodies name no face sheet: drawTile returns the body alone for them, and the face test
    // passes over them.
    for (const std::string body : {"down_cover_big", "down_cover_mid", "down_cover", "right_cover", "up_cover",
                                   "left_cover", "down", "right", "up", "left"}) {
        looks.push_back(look(body, body + ".png"));
    }
    return looks;
}

assets::Canvas scaled(const assets::Canvas& c, float k) {
    if (k == 1) return c;
    // Each side is rounded to the nearest pixel and kept at 1 or more, so a small factor can't ask
    // for a picture with no width or height.
    return c.resized(std::max(1, static_cast<int>(std::lround(c.width() * k))),
                     std::max(1, static_cast<int>(std::lround(c.height() * k))));
}

assets::Canvas faceOf(const std::string& sheet, int code) {
    const auto& p = picture(sheet);
    // Codes from 65 index a strip of eight flowers. In the other codes the low four bits are the
    // number, counted from 1, and the bits above them are the row of a 9 × 4 sheet: 36 is 2 × 16 +
    // 4, which gives column 3, row 2, both counted from 0.
    if (code >= 65) return asset_test::cell(p, 8, 1, code - 65, 0);
    return asset_test::cell(p, 9, 4, (code & 15) - 1, code >> 4);
}

// The face's top-left corner inside the body picture, both drawn centred on the tile's position.
void facePlace(const assets::Canvas& body, const assets::Canvas& face, float up, int& x, int& y) {
    // The corner goes negative when the face is larger than the body. Picture rows count
    // downwards, so moving the face up means subtracting: a 100 high face on a 240 high body with
    // up at -20 starts at row 70 + 20 = 90.
    x = static_cast<int>(std::lround((body.width() - face.width()) / 2.0f));
    y = static_cast<int>(std::lround((body.height() - face.height()) / 2.0f - up));
}

// The tile as the game shows it, in the body's picture frame.
assets::Canvas drawTile(const TileLook& look, int code) {
    assets::Canvas tile = scaled(picture(look.body), look.bodyScale);
    bool flower = code >= 65;
    const std::string& sheet = flower ? look.flowers : look.faces;
    // Without a sheet for this kind of tile the bare body is the result, so a caller that wants no
    // blank flowers has to skip those codes itself.
    if (sheet.empty()) return tile;
    assets::Canvas face = scaled(faceOf(sheet, code), flower ? look.flowerScale : look.faceScale);
    int x, y;
    // The offset is in units of the unscaled body, so it shrinks along with the body.
    facePlace(tile, face, (flower ? look.flowerUp : look.faceUp) * look.bodyScale, x, y);
    tile.draw(face, x, y);
    return tile;
}

TEST(TileLooks, EveryFaceLiesOnItsTile) {
    for (const auto& look : tileLooks()) {
        // Code 1 stands for the face sheet and 65 for the flower strip, since each has its own
        // offset and scale.
        for (int code : {1, 65}) {
            bool flower = code >= 65;
            const std::string& sheet = flower ? look.flowers : look.faces;
            if (sheet.empty()) continue;
            assets::Canvas body = scaled(picture(look.body), look.bodyScale);
            assets::Canvas face = scaled(faceOf(sheet, code), flower ? look.flowerScale : look.faceScale);
            int ox, oy;
            // Uses the same scaling and placement as drawTile, so the face is tested where it is
            // really drawn. The two have to be changed together.
            facePlace(body, face, (flower ? look.flowerUp : look.faceUp) * look.bodyScale, ox, oy);
            int outside = 0;
            // Counts the pixels where the face is more than half opaque and the body less than
            // half. Soft edges fainter than that don't count, and a single solid pixel off the
            // tile fails the look.
            for (int y = 0; y < face.height(); ++y)
                for (int x = 0; x < face.width(); ++x)
                    if (face.pixel(x, y).a > 0.5f && body.pixel(ox + x, oy + y).a < 0.5f) ++outside;
            EXPECT_EQ(outside, 0) << look.label << ": " << sheet << " hangs off " << look.body;
        }
    }
}

// The human's standing tile is the 135 × 240 unit picture the layout is built around.
TEST(TileLooks, HandTileHasTheLayoutSize) {
    EXPECT_EQ(picture("down_stand.png").width(), 135);
    EXPECT_EQ(picture("down_stand.png").height(), 240);
}

class ContactSheet : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so every sheet starts with its own Fonts
    // object.
    assets::Fonts fonts{TEST_ASSET_DIR};

    // Text starting at x, centred on y.
    void label(assets::Canvas& c, const std::string& text, int x, int y, int size = 22) {
        assets::Canvas words = fonts.mask("MaiandraGD.ttf", size, text, false, 0);
        c.fillMask(words, x, y - words.height() / 2, assets::solid(assets::rgb(0xfff4d0)));
    }
};

TEST_F(ContactSheet, AllTilesOnAllSidesAndStates) {
    std::vector<int> codes = assets::faceCodes();
    for (int code = 65; code <= 72; ++code) codes.push_back(code);
    auto looks = tileLooks();
    const int labelWidth = 260, gap = 8;
    // The canvas size is fixed when it is made, so a first pass over the looks finds the widest
    // row and the sum of the row heights. The 2 * gap added per look must match the step at the
    // end of the drawing loop.
    int width = 0, height = 0;
    for (const auto& look : looks) {
        const auto& body = picture(look.body);
        width = std::max(width, labelWidth + static_cast<int>(codes.size()) * (static_cast<int>(body.width() * look.bodyScale) + gap));
        height += static_cast<int>(body.height() * look.bodyScale) + 2 * gap;
    }
    assets::Canvas sheet(width + gap, height + gap);
    sheet.fill(assets::shapes::rect(0, 0, sheet.width(), sheet.height()), assets::rgb(0x1d6a40));
    int y = gap;
    for (const auto& look : looks) {
        // Code 1 serves as the sample because the row height and the label's middle depend on the
        // body, which is the same for every code.
        assets::Canvas sample = drawTile(look, 1);
        label(sheet, look.label, 12, y + sample.height() / 2);
        int x = labelWidth;
        for (int code : codes) {
            // A look with faces but no flower strip would show blank bodies here. Looks with no
            // faces at all pass this test and stop after one tile below.
            if (code >= 65 && look.flowers.empty() && !look.faces.empty()) continue;
            assets::Canvas tile = drawTile(look, code);
            sheet.draw(tile, x, y);
            x += tile.width() + gap;
            if (look.faces.empty()) break;  // every tile looks the same without its face
        }
        y += sample.height() + 2 * gap;
    }
    ASSERT_TRUE(sheet.savePng(outputPath("tiles_contact_sheet.png")));
}

// Buttons, banners, panels and titles side by side in simplified, traditional and English.
TEST_F(ContactSheet, ButtonsAndBannersInThreeLanguages) {
    const std::vector<std::string> painters = {"button", "round", "banner", "panel", "title", "cloth"};
    std::vector<std::string> bases;
    std::map<std::string, std::map<std::string, std::string>> byLanguage;  // base -> zh/zht/en -> name
    for (const auto& a : manifest().assets) {
        if (std::find(painters.begin(), painters.end(), a.painter) == painters.end()) continue;
        // An asset with no variant base is filed under its own name, so it still gets a block of
        // its own.
        std::string base = assets::variantBase(a.name);
        if (base.empty()) base = a.name;
        // The map sorts by name, so bases records the order of first appearance in the manifest.
        // The test has to come before the assignment below, which creates the entry.
        if (!byLanguage.count(base)) bases.push_back(base);
        // Buttons, rounds and banners carry the language as their second argument; panels, titles
        // and cloths carry it as their first.
        const std::string& language = a.painter == "button" || a.painter == "round" || a.painter == "banner" ? a.arg(1)
                                                                                                            : a.arg(0);
        byLanguage[base][language] = a.name;
    }
    const int cw = 330, ch = 190, labelH = 30, perRow = 2, column = 3 * cw;
    // Rounds up, so an odd last base still gets a row: 5 bases give (5 + 1) / 2 = 3 rows.
    int rows = static_cast<int>((bases.size() + perRow - 1) / perRow);
    assets::Canvas sheet(perRow * (column + 20) + 20, rows * (ch + labelH + 16) + 70);
    sheet.fill(assets::shapes::rect(0, 0, sheet.width(), sheet.height()), assets::rgb(0x2b3a34));
    const char* const languages[] = {"zh", "zht", "en"};
    const char* const headings[] = {"simplified", "traditional", "English"};
    // k / 3 picks the block and k % 3 the language within it. For k = 4 the heading starts at 20 +
    // 1010 + 330 = 1360, above the second block's middle column.
    for (int k = 0; k < perRow * 3; ++k) label(sheet, headings[k % 3], 20 + (k / 3) * (column + 20) + (k % 3) * cw, 30, 26);
    for (size_t i = 0; i < bases.size(); ++i) {
        // Blocks fill from left to right, then down. With i = 3 the block starts at x = 20 + 1010
        // = 1030 and y = 60 + 236 = 296.
        int x0 = 20 + static_cast<int>(i % perRow) * (column + 20);
        int y0 = 60 + static_cast<int>(i / perRow) * (ch + labelH + 16);
        label(sheet, bases[i], x0, y0 + 12, 20);
        const auto& names = byLanguage[bases[i]];
        for (int l = 0; l < 3; ++l) {
            auto it = names.find(languages[l]);
            if (it == names.end()) continue;  // that language shows another picture
            const auto& p = picture(it->second);
            // The 1 in the list keeps small pictures at their own size; larger ones shrink to fit
            // both limits. A 660 × 190 picture gets 318 / 660, about 0.48, and so leaves 12 pixels
            // of the cell's width free.
            float k = std::min({1.0f, (cw - 12.0f) / p.width(), static_cast<float>(ch) / p.height()});
            assets::Canvas small = scaled(p, k);
            sheet.draw(small, x0 + l * cw + (cw - small.width()) / 2, y0 + labelH + (ch - small.height()) / 2);
        }
    }
    ASSERT_TRUE(sheet.savePng(outputPath("buttons_contact_sheet.png")));
}

// A table in mid-game at the design size, every picture placed where the layout puts it, so the
// pieces can be judged together: walls, hands, melds, discard rows, markers and the claim bar.
TEST_F(ContactSheet, TableInPlay) {
    const float W = 2208, H = 1242;
    struct Sprite {
        float z;
        assets::Canvas picture;
        float x, y;  // centre, from the bottom-left corner
    };
    std::vector<Sprite> sprites;
    // Sprites may be added in any convenient order, because z decides what covers what once the
    // list is sorted.
    auto add = [&](float z, assets::Canvas c, float x, float y) { sprites.push_back({z, std::move(c), x, y}); };
    auto tile = [&](const std::string& label, int code) {
        // Looks are found by their label text, so renaming one in tileLooks makes this return an
        // empty canvas, which the drawing loop leaves out without failing the test.
        for (const auto& l : tileLooks())
            if (l.label == label) return drawTile(l, code);
        return assets::Canvas();
    };
    // The walls after the deal: stacks of two, the side walls slid outwards.
    const float p = 48, x0 = (W - 1368) / 2, y0 = (H - 18 * p) / 2;
    // Each wall is 36 tiles in 18 stacks, with k the stack. Even i is the upper tile, raised by 40
    // and given a z one higher than its partner, so it covers the lower one.
    for (int i = 0; i < 144; ++i) {
        int k = (i % 36) / 2;
        float u = i % 2 == 0 ? 40 : 0;
        // Drops stacks 10 to 17 of the left wall, 16 tiles in all.
        if (i >= 20 && i < 36) continue;  // the stacks dealt out
        // Tiles lower on the screen must cover those behind them. The left wall climbs as k grows,
        // so its z falls with k; the right wall descends as k grows, so its z rises.
        if (i < 36) add(100 - k - i % 2, picture("left_cover.png"), 260, y0 + k * p + 44 + u);
        else if (i < 72) add(100 - i % 2, picture("up_cover.png"), x0 + k * 76 + 38, H - 248 + u);
        else if (i < 108) add(100 + k - i % 2, picture("right_cover.png"), W - 260, y0 + (17 - k) * p + 44 + u);
        else add(100 - i % 2, picture("down_cover.png"), x0 + 1368 - (k + 1) * 76 + 38, 288 + u);
    }
    // Seat 0: a pung of 5 dots, then ten tiles; seat 1: a chow, then ten; seats 2 and 3: thirteen.
    const int hand0[] = {2, 3, 4, 19, 20, 21, 36, 36, 50, 52};
    for (int t = 0; t < 3; ++t) add(200, tile("lie down mid", 5), 220 + t * 104, 192);
    // The hand starts 405 to the right of the pung's first tile, three widths of the 135 wide
    // standing tile, and the same width is the step from tile to tile.
    for (int k = 0; k < 10; ++k) add(200, tile("stand down big", hand0[k]), 220 + 405 + 135 * k, 220);
    float s1y = H / 2 - (728 + 18) / 2 - 60;
    // Codes 33 to 35 are numbers 1 to 3 of one suit. z falls as y rises, so the nearer tile covers
    // the one behind it.
    for (int t = 0; t < 3; ++t) add(17 - t, tile("lie right", 33 + t), W - 150, s1y + t * 56);
    for (int k = 0; k < 10; ++k) add(14 - k, picture("right_stand.png"), W - 130, H / 2 - (9 * 56 + 18) / 2 + 90 + 56 * k);
    for (int k = 0; k < 13; ++k) add(0, picture("up_stand.png"), W / 2 + 76 * 13 / 2 - 38 - 76 * k, H - 168);
    // Runs down the screen from y = 975 to 303, so here z has to rise with k.
    for (int k = 0; k < 13; ++k) add(12 + k, picture("left_stand.png"), 130, H / 2 + (12 * 56 + 36) / 2 - 56 * k);
    // Discard rows.
    const int discards[] = {55, 9, 17, 49, 41, 1, 25, 54, 33, 7, 18, 51};
    for (int n = 1; n <= 12; ++n) {
        int code = discards[n - 1];
        // The first row holds ten tiles, with centres from x = 762 to 1446. The second begins one
        // tile further left: n = 11 is at 686 and n = 12 at 762.
        float bx = n <= 10 ? W / 2 - 5 * 76 + 38 + (n - 1) * 76 : W / 2 - 6 * 76 + 38 + (n - 11) * 76;
        add(n, tile("lie down", code), bx, n <= 10 ? H / 2 - 40 - 96 : H / 2 - 40 - 192);
        // The other three seats show nine discards each. The shifts of 3, 6 and 9 into the same
        // list make their rows differ.
        if (n > 9) continue;
        add(n + 100, tile("lie up", discards[(n + 3) % 12]), W / 2 + 5 * 76 - 38 - (n - 1) * 76, H / 2 + 40 + 40 + 48);
        // Five tiles fill the inner column and the rest go 100 further out. The outer column is
        // placed as if it held seven, so on the right n = 6 sits at y = 497, one step of 48 below
        // n = 1 at 545.
        float side = n <= 5 ? 0 : 1, step = n <= 5 ? n - 1 : n - 6;
        add(20 - n, tile("lie right", discards[(n + 6) % 12]), W / 2 + 400 + 50 + side * 100,
            H / 2 - (n <= 5 ? 5 : 7) * p / 2 + 44 + step * p);
        add(n, tile("lie left", discards[(n + 9) % 12]), W / 2 - 400 - 50 - side * 100,
            H / 2 + 40 + (n <= 5 ? 5 : 7) * p / 2 - 44 - step * p);
    }
    // Comes to x = 762 and y = 469, 80 above the twelfth and last discard.
    add(300, picture("indice.png"), W / 2 - 6 * 76 + 38 + 76, H / 2 - 40 - 192 + 80);
    // Seat winds (seat 0 the east seat), the blinking edge, the claim bar with its tile.
    const auto& feng = picture("feng.png");
    add(1, asset_test::cell(feng, 5, 4, 0, 0), W / 2, 40);
    add(1, asset_test::cell(feng, 5, 4, 1, 1), W - 40, H / 2);
    add(1, asset_test::cell(feng, 5, 4, 2, 1), W / 2, H - 40);
    add(1, asset_test::cell(feng, 5, 4, 3, 1), 40, H / 2);
    // W / 2048 and the background's H / 1152 are both 1.078125, so the edge picture grows by the
    // same factor as the table. Its z of 2 puts it over the seat wind at the same spot.
    add(2, scaled(picture("down_out_indicator.png"), W / 2048), W / 2, 40);
    float bar = W + 790 - 960;
    add(400, picture("action_frame.png"), bar, 400);
    // Code 36 is one that seat 0 holds twice in hand0. z 401 keeps the tile and the buttons above
    // the bar's frame.
    add(401, faceOf("down_big_sparrow.png", 36), bar - 650, 400);
    const char* const buttons[] = {"btn_chi.png", "btn_peng.png", "btn_guo.png"};
    for (int k = 0; k < 3; ++k) add(401, picture(buttons[k]), bar - 470 + 240 * k, 400);
    add(299, picture("action_back.png"), W - 600, H / 2);
    add(300, picture("peng_tip.png"), W - 600, H / 2);

    // The sort must be stable: sprites with equal z, such as the thirteen tiles of the upper hand,
    // keep the order they were added in, and that order decides their overlap.
    std::stable_sort(sprites.begin(), sprites.end(), [](const Sprite& a, const Sprite& b) { return a.z < b.z; });
    assets::Canvas table = scaled(picture("bg-big.png"), H / 1152);
    for (const auto& s : sprites) {
        // A missing picture loads as an empty canvas and simply leaves a gap in the table.
        if (s.picture.empty()) continue;
        // Positions are centres measured up from the bottom, while the canvas counts down from the
        // top. A picture 100 high at y = 40 gets its top edge at 1242 - 40 - 50 = 1152.
        table.draw(s.picture, static_cast<int>(std::lround(s.x - s.picture.width() / 2.0f)),
                   static_cast<int>(std::lround(H - s.y - s.picture.height() / 2.0f)));
    }
    ASSERT_TRUE(table.savePng(outputPath("table_in_play.png")));
}

}  // namespace
