// Every picture exists at its size and keeps the cell layout the game cuts it by.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "AssetFiles.h"
#include "TilePainter.h"

namespace {

using asset_test::cell;
using asset_test::hasInk;
using asset_test::manifest;
using asset_test::picture;

// The share of pixels two same-sized pictures disagree on, in colour or cover.
float changed(const assets::Canvas& a, const assets::Canvas& b) {
    // Both pictures are read at the positions of the first, so equal sizes are a precondition.
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            assets::Color p = a.pixel(x, y), q = b.pixel(x, y);
            // Colours are multiplied by their alpha before comparing, so two fully transparent
            // pixels agree whatever colour they store. The largest of the four differences
            // decides, and one of 0.1 or less is ignored as too faint.
            float d = std::max({std::abs(p.r * p.a - q.r * q.a), std::abs(p.g * p.a - q.g * q.a),
                                std::abs(p.b * p.a - q.b * q.a), std::abs(p.a - q.a)});
            if (d > 0.1f) ++count;
        }
    }
    // The result runs from 0 to 1. Two empty pictures give 0 / 0, which is NaN and passes no
    // greater-than check.
    return static_cast<float>(count) / (a.width() * a.height());
}

// The manifest supplies the expected size. A picture that can't be read ends the test at once,
// while a wrong size or a blank picture is noted and the loop goes on.
TEST(Pictures, EveryPictureIsBuiltAtItsSize) {
    for (const auto& a : manifest().assets) {
        if (a.kind != assets::AssetKind::Picture) continue;
        const auto& p = picture(a.name);
        ASSERT_FALSE(p.empty()) << "missing or unreadable: " << a.name;
        EXPECT_EQ(p.width(), a.width) << a.name;
        EXPECT_EQ(p.height(), a.height) << a.name;
        EXPECT_TRUE(hasInk(p)) << "nothing drawn in " << a.name;
    }
}

TEST(Pictures, LanguageVariantsMatchTheirBase) {
    int variants = 0;
    for (const auto& a : manifest().assets) {
        std::string base = assets::variantBase(a.name);
        // Sounds and plain pictures have no base and drop out here, so the asset's kind needs no
        // check.
        if (base.empty()) continue;
        ++variants;
        const auto* b = manifest().find(base);
        ASSERT_NE(b, nullptr) << a.name << " has no base picture " << base;
        EXPECT_EQ(picture(a.name).width(), picture(base).width()) << a.name;
        EXPECT_EQ(picture(a.name).height(), picture(base).height()) << a.name;
        // A variant carries other words: it must not be a copy of its base.
        const auto& p = picture(a.name);
        // The share is turned back into a number of pixels, because a few changed words are a tiny
        // share of a large panel. On a 300 x 120 button, 400 pixels are about 1.1 percent.
        EXPECT_GT(changed(p, picture(base)) * p.width() * p.height(), 400) << a.name << " looks like " << base;
    }
    // Without this the test would pass unnoticed if variantBase stopped recognising variants.
    EXPECT_GT(variants, 40);
}

// The column count also picks the test: nine columns mean a sheet of tile faces, any other number
// a strip of glyphs.
struct Grid {
    const char* name;
    int columns, rows;
};

// The game cuts these pictures into equal cells: tile faces 9 × 4, flowers 8 × 1, seat winds 5 × 4,
// digit strips by their glyph count.
const Grid kGrids[] = {
    {"down_big_sparrow.png", 9, 4},  {"down_big_gray_sparrow.png", 9, 4}, {"down_mid_sparrow.png", 9, 4},
    {"down_sparrow.png", 9, 4},      {"right_sparrow.png", 9, 4},         {"up_sparrow.png", 9, 4},
    {"left_sparrow.png", 9, 4},      {"out_tip_sparrow.png", 9, 4},       {"flower.png", 8, 1},
    {"flower_mid.png", 8, 1},        {"feng.png", 5, 4},                  {"number_win.png", 12, 1},
    {"number_lose.png", 12, 1},      {"number_final_win.png", 12, 1},     {"number_final_lose.png", 12, 1},
    {"number_money.png", 11, 1},
};

// The table, the picture and the manifest must agree on the grid. A remainder in the division
// would shift the cuts further with every cell.
TEST(Pictures, SheetsSplitIntoEqualCells) {
    for (const auto& g : kGrids) {
        const auto& p = picture(g.name);
        ASSERT_FALSE(p.empty()) << g.name;
        EXPECT_EQ(p.width() % g.columns, 0) << g.name;
        EXPECT_EQ(p.height() % g.rows, 0) << g.name;
        const auto* a = manifest().find(g.name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->columns, g.columns) << g.name;
        EXPECT_EQ(a->rows, g.rows) << g.name;
    }
}

TEST(Pictures, FaceSheetsHoldEveryTileWhereTheGameCutsIt) {
    for (const auto& g : kGrids) {
        if (g.columns != 9) continue;
        const auto& sheet = picture(g.name);
        std::vector<assets::Canvas> faces;
        // Tile 18 is rank 2 of suit 1, so it is cut at column 1, row 1; honour 55 lies at column
        // 6, row 3.
        for (int code : assets::faceCodes()) {
            // Column by rank, row by suit, counted from the top edge.
            faces.push_back(cell(sheet, 9, 4, (code & 15) - 1, code >> 4));
            EXPECT_TRUE(hasInk(faces.back())) << g.name << " has no face for code " << code;
        }
        // Seven honours, 49 to 55, fill columns 0 to 6 of the bottom row, so the last two cells
        // must stay blank.
        EXPECT_FALSE(hasInk(cell(sheet, 9, 4, 7, 3))) << g.name;
        EXPECT_FALSE(hasInk(cell(sheet, 9, 4, 8, 3))) << g.name;
        // Neighbouring ranks must be told apart at a glance.
        for (size_t i = 1; i < faces.size(); ++i) {
            // At least 2 percent of the cell must differ. The numbers in the message are positions
            // in the list of faces, not tile codes.
            EXPECT_GT(changed(faces[i - 1], faces[i]), 0.02f) << g.name << " faces " << i - 1 << " and " << i;
        }
    }
}

TEST(Pictures, StripsHoldDistinctGlyphs) {
    for (const auto& g : kGrids) {
        if (g.columns == 9) continue;
        const auto& strip = picture(g.name);
        for (int r = 0; r < g.rows; ++r) {
            for (int c = 0; c < g.columns; ++c) {
                auto glyph = cell(strip, g.columns, g.rows, c, r);
                EXPECT_TRUE(hasInk(glyph)) << g.name << " cell " << c << "," << r;
                // Each cell is compared with the one to its left, so the first of a row has no
                // partner. Cells further apart or in other rows are not compared.
                if (c > 0) {
                    EXPECT_GT(changed(glyph, cell(strip, g.columns, g.rows, c - 1, r)), 0.02f)
                        << g.name << " cells " << c - 1 << " and " << c << " of row " << r;
                }
            }
        }
    }
}

TEST(Pictures, DiceStripsEndOnTheirFace) {
    for (const std::string side : {"l", "r"}) {
        std::vector<assets::Canvas> faces;
        for (int face = 1; face <= 6; ++face) {
            const auto& strip = picture("dice_" + side + std::to_string(face) + ".png");
            ASSERT_FALSE(strip.empty());
            // The roll shows frames 0 to 8 of 106 × 99, the ninth being the face.
            EXPECT_EQ(strip.height(), 99);
            EXPECT_EQ(strip.width() % 106, 0);
            // Nine frames need a width of 954. Stopping here keeps the crops below inside the
            // strip, as the last one starts at 848.
            ASSERT_GE(strip.width() / 106, 9);
            for (int k = 0; k < 9; ++k) EXPECT_TRUE(hasInk(strip.cropped(k * 106, 0, 106, 99))) << face << " frame " << k;
            faces.push_back(strip.cropped(8 * 106, 0, 106, 99));
        }
        // Every pair of the six faces is compared once, 15 for each side. One percent of a frame
        // is about 105 of its 10494 pixels. Left and right dice are not compared with each other.
        for (size_t i = 0; i < faces.size(); ++i)
            for (size_t j = i + 1; j < faces.size(); ++j)
                EXPECT_GT(changed(faces[i], faces[j]), 0.01f) << side << ": faces " << i + 1 << " and " << j + 1;
    }
}

}  // namespace
