/*
 * Paints mahjong tiles in code: blank bodies standing or lying, and the faces that go on them. The
 * constructor paints one large symbol per tile code into symbols_, and from then on faceCell()
 * only turns and shrinks those copies. faceSheet(), flowerStrip() and lyingTile() are arrangements
 * of such cells. A tile code holds its row in the high four bits and its rank, counted from 1, in
 * the low four; symbolIndex(), faceColumn() and faceRow() all rely on that split.
 */
#include "TilePainter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Shapes.h"

namespace assets {

using namespace shapes;

namespace {

const Color kIvory = rgb(0xf8f3e2);
const Color kIvoryEdgeTop = rgb(0xebe1c4);
const Color kIvoryEdgeBottom = rgb(0xd6c89f);
// A deep blue back, so walls and hidden hands stand out from the green cloth.
const Color kBackTop = rgb(0x2f6ec4);
const Color kBackBottom = rgb(0x1c4c98);
const Color kBackEdgeTop = rgb(0x215aa8);
const Color kBackEdgeBottom = rgb(0x133a78);
// Partly transparent, so the rim darkens the colours under it instead of replacing them.
const Color kRim = rgb(0x2a2416, 0.6f);

const Color kBlue = rgb(0x1f4e9e);
const Color kGreen = rgb(0x1d8a3c);
const Color kRed = rgb(0xc8262b);
const Color kInk = rgb(0x1b2a5c);

const char* const kNumerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
// The order matters: drawHonour() indexes this with code - 52, so 52 to 55 are east, south, west
// and north.
const char* const kWinds[] = {"東", "南", "西", "北"};
// Four plants, then four seasons, in the order of codes 65 to 72. drawFlower() relies on the break
// after the fourth for its numbers and their colour.
const char* const kFlowers[] = {"梅", "蘭", "竹", "菊", "春", "夏", "秋", "冬"};

// Packs the codes without gaps for symbols_: rows 0 to 2 take nine slots each, row 3 takes 27 to
// 33 and row 4 starts at 34. Code 21 is row 1, rank 5, so 9 + 5 - 1 = 13. Nothing checks the
// range, so a code outside the set gives a wrong slot or one past the end.
int symbolIndex(int code) {
    int row = code >> 4, rank = code & 15;
    if (row <= 2) return row * 9 + rank - 1;
    if (row == 3) return 27 + rank - 1;
    return 34 + rank - 1;
}

// A tenth of the width, held between 5 and 14 pixels: 30 wide gives 5, 100 gives 10 and 200 gives
// 14. Bodies and face cells share it so that their corners match at equal width.
float cornerRadius(float width) { return std::clamp(width * 0.1f, 5.0f, 14.0f); }

// Fills a region of a body, clipped to the tile's rounded outline.
void band(Canvas& c, const Shape& body, float y0, float y1, Color top, Color bottom, float x0 = -1,
          float x1 = 1e6f) {
    // The default x0 and x1 lie outside the body and shrink to its bounds here, which makes a band
    // span the full width. The gradient runs from y0 to y1 of the band, not of the body.
    c.fill(intersect(body, rect(std::max(x0, body.bounds.x0), y0, std::min(x1, body.bounds.x1), y1)),
           linear(0, y0, top, 0, y1, bottom));
}

void rule(Canvas& c, const Shape& body, float y, Color color, float width = 1.4f) {
    // The line is centred on y, half its width on either side, and cut at the body's rounded
    // outline.
    c.fill(intersect(body, rect(body.bounds.x0, y - width / 2, body.bounds.x1, y + width / 2)), color);
}

TextStyle glyphStyle(const std::string& font, float size, Color color, float weight) {
    TextStyle s;
    s.font = font;
    s.size = size;
    s.top = color;
    s.bottom = shade(color, 0.8f);
    // The outline has the glyph's own colour, so it reads as a thicker brush stroke and not as an
    // edge.
    s.outline = weight;
    s.outlineColor = color;
    return s;
}

void blossom(Canvas& c, float cx, float cy, float r, Color petal, Color heart) {
    for (int i = 0; i < 5; ++i) {
        // Petals sit 72 degrees apart. Since y grows downwards, the -90 puts the first one
        // straight up.
        float a = (i * 72 - 90) * 3.14159265f / 180.0f;
        c.fill(circle(cx + r * 0.55f * std::cos(a), cy + r * 0.55f * std::sin(a), r * 0.48f), petal);
    }
    c.fill(circle(cx, cy, r * 0.3f), heart);
    c.fill(circle(cx, cy, r * 0.12f), shade(heart, 0.7f));
}

void leaf(Canvas& c, float cx, float cy, float length, float width, float degrees, Color color) {
    c.fill(turn(ellipse(cx, cy, length, width), degrees, cx, cy), color);
}

// Centre and size of one circle, in the pixel coordinates of the symbol canvas, where the layouts
// are centred on 150, 200.
struct Dot {
    float x, y, r;
    Color color;
};

// Rank 1 has its own drawing in drawDots() and must not come here: it would fall into the default
// and get nine dots.
std::vector<Dot> dotLayout(int rank) {
    switch (rank) {
        case 2: return {{150, 112, 74, kBlue}, {150, 288, 74, kGreen}};
        case 3: return {{78, 88, 56, kBlue}, {150, 200, 56, kRed}, {222, 312, 56, kGreen}};
        case 4: return {{86, 114, 58, kBlue}, {214, 114, 58, kGreen}, {86, 286, 58, kGreen}, {214, 286, 58, kBlue}};
        case 5:
            return {{78, 92, 50, kBlue}, {222, 92, 50, kGreen}, {150, 200, 50, kRed}, {78, 308, 50, kGreen},
                    {222, 308, 50, kBlue}};
        case 6:
            return {{92, 78, 46, kGreen}, {208, 78, 46, kGreen}, {92, 212, 46, kRed}, {208, 212, 46, kRed},
                    {92, 322, 46, kRed}, {208, 322, 46, kRed}};
        case 7:
            return {{68, 56, 36, kGreen}, {150, 98, 36, kGreen}, {232, 140, 36, kGreen}, {96, 238, 43, kRed},
                    {204, 238, 43, kRed}, {96, 336, 43, kRed}, {204, 336, 43, kRed}};
        case 8: {
            std::vector<Dot> dots;
            // Two columns by four rows; the integer division i / 2 picks the row. For i = 5 the
            // dot lands at x 206, y 56 + 2 * 96 = 248.
            for (int i = 0; i < 8; ++i) dots.push_back({i % 2 ? 206.0f : 94.0f, 56.0f + (i / 2) * 96, 44, kBlue});
            return dots;
        }
        default: {
            std::vector<Dot> dots;
            for (int i = 0; i < 9; ++i) {
                // Coloured by row. For i = 5, i / 3 is 1, so the dot is red, at x 62 + 2 * 88 =
                // 238 and y 72 + 128 = 200.
                Color color = i / 3 == 0 ? kBlue : i / 3 == 1 ? kRed : kGreen;
                dots.push_back({62.0f + (i % 3) * 88, 72.0f + (i / 3) * 128, 40, color});
            }
            return dots;
        }
    }
}

// x and y are the centre, about which degrees turns the stick. The length includes the rounded
// ends.
struct Stick {
    float x, y, length;
    Color color;
    float degrees;
};

std::vector<Stick> stickLayout(int rank) {
    std::vector<Stick> sticks;
    switch (rank) {
        case 2: return {{150, 112, 160, kGreen, 0}, {150, 288, 160, kBlue, 0}};
        case 3: return {{150, 112, 160, kGreen, 0}, {96, 288, 160, kGreen, 0}, {204, 288, 160, kGreen, 0}};
        case 4:
            return {{96, 112, 160, kGreen, 0}, {204, 112, 160, kBlue, 0}, {96, 288, 160, kBlue, 0},
                    {204, 288, 160, kGreen, 0}};
        case 5:
            return {{64, 112, 160, kGreen, 0}, {236, 112, 160, kBlue, 0}, {150, 200, 160, kRed, 0},
                    {64, 288, 160, kBlue, 0}, {236, 288, 160, kGreen, 0}};
        case 6:
            for (int i = 0; i < 6; ++i) sticks.push_back({62.0f + (i % 3) * 88, i < 3 ? 112.0f : 288.0f, 160, kGreen, 0});
            return sticks;
        case 7:
            // Three rows have to fit here, so the sticks are shorter: the top one covers y 12 to
            // 124, the next row 142 to 258 and the last 272 to 388.
            sticks.push_back({150, 68, 112, kRed, 0});
            for (int i = 0; i < 6; ++i) sticks.push_back({62.0f + (i % 3) * 88, i < 3 ? 200.0f : 330.0f, 116, kGreen, 0});
            return sticks;
        case 8:
            // The inner sticks lean 18 degrees in opposite directions, and the lower row swaps the
            // signs, so the two rows mirror each other.
            return {{44, 112, 160, kGreen, 0}, {112, 112, 160, kGreen, 18}, {188, 112, 160, kGreen, -18},
                    {256, 112, 160, kGreen, 0}, {44, 288, 160, kBlue, 0}, {112, 288, 160, kBlue, -18},
                    {188, 288, 160, kBlue, 18}, {256, 288, 160, kBlue, 0}};
        default:
            for (int i = 0; i < 9; ++i) {
                // Coloured by column, unlike the nine dots, which are coloured by row.
                Color color = i % 3 == 0 ? kBlue : i % 3 == 1 ? kRed : kGreen;
                sticks.push_back({62.0f + (i % 3) * 88, 70.0f + (i / 3) * 130, 116, color, 0});
            }
            return sticks;
    }
}

}  // namespace

// Lists the 34 codes of the face sheet: 1 to 9, 17 to 25, 33 to 41 and 49 to 55. Flowers are left
// out because they go on a strip of their own.
std::vector<int> faceCodes() {
    std::vector<int> codes;
    for (int row = 0; row < 3; ++row)
        for (int rank = 1; rank <= 9; ++rank) codes.push_back(row * 16 + rank);
    for (int code = 49; code <= 55; ++code) codes.push_back(code);
    return codes;
}

// The rank counts from 1 and the column from 0: code 53 is row 3, rank 5, and so lands in column
// 4.
int faceColumn(int code) { return (code & 15) - 1; }
int faceRow(int code) { return code >> 4; }

TilePainter::TilePainter(const Fonts& fonts) : fonts_(fonts) {
    std::vector<int> codes = faceCodes();
    // The flowers bring the list to 42 codes. symbolIndex() gives each of them its own slot from 0
    // to 41, so the resize fits exactly and no slot stays empty.
    for (int code = 65; code <= 72; ++code) codes.push_back(code);
    symbols_.resize(codes.size());
    for (int code : codes) symbols_[symbolIndex(code)] = symbol(code);
}

// The row picks the painter. Honours get the whole code, flowers a rank counted from 0, and a row
// above 4 gets no drawing at all. The background is left unpainted, since faceCell() lays the
// ivory under the symbol.
Canvas TilePainter::symbol(int code) const {
    Canvas c(kSymbolWidth, kSymbolHeight);
    int row = code >> 4, rank = code & 15;
    if (row == 0) drawDots(c, rank);
    if (row == 1) drawBamboo(c, rank);
    if (row == 2) drawCharacters(c, rank);
    if (row == 3) drawHonour(c, code);
    if (row == 4) drawFlower(c, rank - 1);
    return c;
}

void TilePainter::drawDots(Canvas& c, int rank) const {
    if (rank == 1) {
        float x = 150, y = 200, r = 128;
        c.fill(outline(circle(x, y, r * 0.92f), r * 0.14f), kGreen);
        for (int i = 0; i < 16; ++i) {
            float a = i * 3.14159265f / 8;
            c.fill(circle(x + r * 0.7f * std::cos(a), y + r * 0.7f * std::sin(a), r * 0.09f), kRed);
        }
        c.fill(circle(x, y, r * 0.52f), kBlue);
        // The star takes the ivory of the tile, so it looks cut out of the blue disc. It has to
        // come after the disc and before the red centre, as later fills cover earlier ones.
        c.fill(star(x, y, r * 0.42f, r * 0.2f, 8, 0), kIvory);
        c.fill(circle(x, y, r * 0.16f), kRed);
        return;
    }
    // All sizes are fractions of the dot's r, so one drawing serves the large dots of rank 2 and
    // the small ones of rank 7.
    for (const Dot& d : dotLayout(rank)) {
        c.fill(outline(circle(d.x, d.y, d.r * 0.86f), d.r * 0.26f), d.color);
        for (int i = 0; i < 8; ++i) {
            float a = i * 3.14159265f / 4;
            c.fill(circle(d.x + d.r * 0.6f * std::cos(a), d.y + d.r * 0.6f * std::sin(a), d.r * 0.075f), d.color);
        }
        c.fill(circle(d.x, d.y, d.r * 0.42f), d.color);
        c.fill(star(d.x, d.y, d.r * 0.3f, d.r * 0.13f, 6, 0), kIvory);
        c.fill(circle(d.x, d.y, d.r * 0.08f), d.color);
    }
}

void TilePainter::drawBamboo(Canvas& c, int rank) const {
    if (rank == 1) {
        drawBird(c);
        return;
    }
    const float w = 34;
    for (const Stick& s : stickLayout(rank)) {
        // The capsule's round ends add w / 2 beyond each end point, so that much is taken off
        // first: a 160 stick has half = 80 - 17 = 63 and reaches 80 from its centre.
        float half = s.length / 2 - w / 2;
        // Each part is laid out upright and then turned about the stick's centre, not its own, so
        // the highlight and joints stay in place on a slanted stick.
        auto place = [&](const Shape& shape) { return turn(shape, s.degrees, s.x, s.y); };
        c.fill(place(capsule(s.x, s.y - half, s.x, s.y + half, w / 2)), shade(s.color, 0.75f));
        // Three pixels slimmer than the capsule under it, which stays visible as a rim.
        c.fill(place(capsule(s.x, s.y - half, s.x, s.y + half, w / 2 - 3)), s.color);
        c.fill(place(capsule(s.x - w * 0.16f, s.y - half + 4, s.x - w * 0.16f, s.y + half - 4, w * 0.09f)),
               shade(s.color, 1.45f));
        // Joints at both ends and in the middle: at -61, 0 and 61 from the centre of a 160 stick.
        for (float k : {-1.0f, 0.0f, 1.0f}) {
            c.fill(place(ellipse(s.x, s.y + k * (half - 2), w * 0.62f, w * 0.2f)), shade(s.color, 0.6f));
        }
    }
}

void TilePainter::drawBird(Canvas& c) const {
    // Tail feathers fanning down to the left, each with an eye at its tip.
    const Color feathers[] = {kRed, kBlue, kGreen, kRed, kBlue};
    for (int i = 0; i < 5; ++i) {
        // Angles run from 112 to 192 degrees in steps of 20. With y growing downwards, 112 points
        // down and slightly left, and 192 points left and slightly up.
        float a = (112 + i * 20) * 3.14159265f / 180.0f;
        float ex = 132 + 118 * std::cos(a), ey = 246 + 118 * std::sin(a);
        c.fill(capsule(132, 246, ex, ey, 11), feathers[i]);
        c.fill(circle(ex, ey, 17), feathers[(i + 2) % 5]);
        c.fill(circle(ex, ey, 8), kIvory);
    }
    c.fill(capsule(150, 262, 140, 330, 5), kRed);
    c.fill(capsule(178, 258, 190, 330, 5), kRed);
    c.fill(capsule(120, 332, 156, 332, 4), kRed);
    c.fill(capsule(174, 332, 210, 332, 4), kRed);
    // From here the order is back to front: body, wing, neck, head, then crest, beak and eye.
    // Moving a fill changes what it covers.
    c.fill(turn(ellipse(168, 214, 66, 50), -28, 168, 214), kGreen);
    c.fill(turn(ellipse(150, 222, 44, 26), -20, 150, 222), kBlue);
    c.fill(turn(ellipse(146, 228, 26, 10), -20, 146, 228), shade(kBlue, 1.5f));
    c.fill(capsule(196, 188, 214, 140, 22), kGreen);
    c.fill(circle(216, 132, 30), kGreen);
    for (int i = 0; i < 3; ++i) c.fill(capsule(206 + i * 10, 104, 196 + i * 14, 76, 4), kRed);
    c.fill(polygon({{240, 122}, {280, 138}, {240, 150}}), rgb(0xe0892a));
    c.fill(circle(224, 126, 9), kIvory);
    c.fill(circle(226, 126, 4.5f), rgb(0x111111));
}

void TilePainter::drawCharacters(Canvas& c, int rank) const {
    // The rank must be 1 to 9, as it indexes the numerals directly.
    fonts_.draw(c, kNumerals[rank - 1], glyphStyle("HYXingKaiF.ttf", 168, kInk, 4), 150, 108, 250, 160);
    fonts_.draw(c, "萬", glyphStyle("HYXingKaiF.ttf", 212, kRed, 4), 150, 286, 260, 200);
}

void TilePainter::drawHonour(Canvas& c, int code) const {
    switch (code) {
        case 49:
            // The blank-looking honour is two nested frames made of shapes, so it is the one
            // honour that needs no font.
            c.fill(outline(roundRect(40, 44, 260, 356, 20), 14), kBlue);
            c.fill(outline(roundRect(68, 72, 232, 328, 10), 6), kBlue);
            return;
        case 50: fonts_.draw(c, "中", glyphStyle("HYXingKaiF.ttf", 300, kRed, 7), 150, 200, 270, 360); return;
        case 51: fonts_.draw(c, "發", glyphStyle("HYXingKaiF.ttf", 270, kGreen, 5), 150, 200, 270, 360); return;
        default:
            // Codes 52 to 55 arrive here, so 54 reads entry 2, west. A larger code would read past
            // the array.
            fonts_.draw(c, kWinds[code - 52], glyphStyle("HYXingKaiF.ttf", 270, kInk, 5), 150, 200, 270, 360);
    }
}

void TilePainter::drawFlower(Canvas& c, int index) const {
    const Color brown = rgb(0x7a4a22), pink = rgb(0xe8578a), yellow = rgb(0xf2b81c), orange = rgb(0xe0701e);
    const Color purple = rgb(0x8a3fb5), leafGreen = rgb(0x3f9a3a), sky = rgb(0x2f7fd0);
    const Color textColors[] = {kRed, purple, kGreen, orange, kGreen, kRed, orange, kBlue};
    // The shared centre of the round pictures: chrysanthemum, sun, autumn star and snowflake. The
    // others use fixed positions.
    float cx = 178, cy = 122;
    switch (index) {
        case 0:  // plum
            c.fill(capsule(80, 206, 250, 52, 7), brown);
            c.fill(capsule(170, 130, 214, 150, 5), brown);
            blossom(c, 160, 122, 40, pink, yellow);
            blossom(c, 232, 70, 28, pink, yellow);
            blossom(c, 222, 160, 24, pink, yellow);
            break;
        case 1:  // orchid
            leaf(c, 150, 150, 92, 9, -60, leafGreen);
            leaf(c, 180, 160, 96, 9, -100, leafGreen);
            leaf(c, 210, 150, 88, 8, -130, leafGreen);
            // The three ellipses share one centre and are turned to -90, -30 and 30 degrees. Each
            // sticks out on both sides, so they read as six petals.
            for (int i = 0; i < 3; ++i) leaf(c, 196, 78, 30, 13, -90 + i * 60.0f, purple);
            c.fill(circle(196, 78, 8), yellow);
            break;
        case 2:  // bamboo
            c.fill(capsule(160, 40, 150, 210, 11), kGreen);
            c.fill(capsule(218, 60, 208, 210, 9), kGreen);
            for (float y : {95.0f, 150.0f}) c.fill(ellipse(156, y, 14, 4), shade(kGreen, 0.6f));
            leaf(c, 116, 86, 36, 9, 25, leafGreen);
            leaf(c, 250, 110, 36, 9, -25, leafGreen);
            leaf(c, 116, 140, 34, 8, -15, leafGreen);
            break;
        case 3:  // chrysanthemum
            for (int i = 0; i < 14; ++i) {
                // a is in degrees for leaf() and r the same angle in radians for cos and sin.
                // Using it for both the position and the turn makes each petal point away from the
                // centre.
                float a = i * 360.0f / 14;
                float r = a * 3.14159265f / 180.0f;
                leaf(c, cx + 40 * std::cos(r), cy + 40 * std::sin(r), 30, 10, a, yellow);
            }
            c.fill(circle(cx, cy, 24), orange);
            leaf(c, 110, 200, 30, 10, 30, leafGreen);
            break;
        case 4:  // spring
            c.fill(capsule(96, 200, 236, 76, 5), brown);
            blossom(c, 178, 118, 36, rgb(0xf28cb0), yellow);
            leaf(c, 120, 170, 28, 9, -40, leafGreen);
            leaf(c, 226, 96, 24, 8, 30, leafGreen);
            break;
        case 5:  // summer
            for (int i = 0; i < 12; ++i) {
                float r = i * 30 * 3.14159265f / 180.0f;
                c.fill(capsule(cx + 48 * std::cos(r), cy + 48 * std::sin(r), cx + 76 * std::cos(r),
                               cy + 76 * std::sin(r), 6),
                       orange);
            }
            c.fill(circle(cx, cy, 40), kRed);
            break;
        case 6:  // autumn
            c.fill(capsule(cx, cy + 40, cx - 30, cy + 100, 5), brown);
            c.fill(star(cx, cy, 74, 34, 5, 0), orange);
            c.fill(star(cx, cy, 40, 18, 5, 0), kRed);
            break;
        default:  // winter
            for (int i = 0; i < 6; ++i) {
                float r = i * 60 * 3.14159265f / 180.0f;
                float ex = cx + 72 * std::cos(r), ey = cy + 72 * std::sin(r);
                c.fill(capsule(cx, cy, ex, ey, 6), sky);
                float mx = cx + 44 * std::cos(r), my = cy + 44 * std::sin(r);
                // Each arm is 72 long and forks at 44: the two twigs leave it 0.6 radians, about
                // 34 degrees, to either side.
                for (float side : {-0.6f, 0.6f}) {
                    c.fill(capsule(mx, my, mx + 22 * std::cos(r + side), my + 22 * std::sin(r + side), 4), sky);
                }
            }
            c.fill(circle(cx, cy, 10), sky);
    }
    Color number = index < 4 ? kRed : kBlue;
    // Numbers restart with the seasons: index 6 gives 6 % 4 + 1 = 3, in blue, while the plants
    // count 1 to 4 in red.
    fonts_.draw(c, std::to_string(index % 4 + 1), glyphStyle("HYXingKaiF.ttf", 76, number, 3), 48, 50, 70, 80);
    fonts_.draw(c, kFlowers[index], glyphStyle("HYXingKaiF.ttf", 150, textColors[index], 4), 150, 304, 220, 160);
}

// Side 0 shows the face, 1 and 3 show the tile edge-on, and any other value shows the back. The
// face stays blank ivory here, as the symbols come from faceCell().
Canvas TilePainter::standing(int width, int height, int side, bool gray) const {
    Canvas c(width, height);
    float w = width, h = height;
    Shape body = roundRect(0.5f, 0.5f, w - 0.5f, h - 0.5f, cornerRadius(w));
    if (side == 1 || side == 3) {
        // Seen from the table's front: the tile's top and its end, back layer towards the centre.
        float split = side == 1 ? w * 0.6f : w * 0.4f;
        // The tile's top takes 28% of the height but at most 30 pixels: 100 high gives 28, 200
        // high gives 30.
        float cap = std::min(30.0f, h * 0.28f);
        // The back layer is 60% of the width either way: from 0 to 0.6w for side 1, and from 0.4w
        // to w for side 3.
        bool backLeft = side == 1;
        band(c, body, 0, cap, kBackTop, kBackEdgeTop, backLeft ? 0 : split, backLeft ? split : w);
        band(c, body, 0, cap, kIvory, kIvoryEdgeTop, backLeft ? split : 0, backLeft ? w : split);
        band(c, body, cap, h, kBackEdgeTop, kBackEdgeBottom, backLeft ? 0 : split, backLeft ? split : w);
        band(c, body, cap, h, kIvoryEdgeTop, kIvoryEdgeBottom, backLeft ? split : 0, backLeft ? w : split);
        rule(c, body, cap, rgb(0x000000, 0.25f));
        c.fill(intersect(body, rect(split - 0.7f, 0, split + 0.7f, h)), rgb(0x000000, 0.2f));
    } else {
        // The top 40 rows show the tile's upper end: its back and face layers side by side.
        const float top = 40;
        bool facing = side == 0;
        // The back layer gets 22 of the 40 rows in both views. Facing, it is rows 0 to 22 with
        // ivory below; from behind, ivory takes rows 0 to 18 and the back the rest.
        float split = top * (facing ? 0.55f : 0.45f);
        band(c, body, 0, split, facing ? kBackTop : kIvory, facing ? kBackEdgeTop : kIvoryEdgeTop);
        band(c, body, split, top, facing ? kIvoryEdgeTop : kBackTop, facing ? kIvoryEdgeBottom : kBackEdgeTop);
        if (facing) {
            band(c, body, top, h, kIvory, kIvory);
            band(c, body, h - 5, h, kIvoryEdgeTop, kIvoryEdgeBottom);
        } else {
            band(c, body, top, h, kBackTop, kBackBottom);
            c.fill(intersect(body, rect(w * 0.12f, top + 8, w * 0.2f, h - 10)), rgb(0xffffff, 0.12f));
        }
        // The seams come after the bands, which would otherwise paint over them.
        rule(c, body, split, rgb(0x000000, 0.18f));
        rule(c, body, top, rgb(0x000000, 0.22f));
    }
    c.fill(outline(body, 1.6f), kRim);
    // Graying works on the finished canvas, so body, seams and rim all change together.
    return gray ? c.grayed(0.62f) : c;
}

Canvas TilePainter::lying(int width, int height, int thickness, bool faceUp, bool gray) const {
    Canvas c(width, height);
    float w = width, h = height, t = thickness;
    Shape body = roundRect(0.5f, 0.5f, w - 0.5f, h - 0.5f, cornerRadius(w));
    // The top surface ends at height - thickness and the edge below it is split in half: height
    // 120 with thickness 30 gives face = 90 and split = 105. The thickness must stay below the
    // height, or no surface is left.
    float face = h - t, split = face + t * 0.5f;
    if (faceUp) {
        band(c, body, 0, face, kIvory, kIvory);
        band(c, body, face, split, kIvoryEdgeTop, kIvoryEdgeBottom);
        band(c, body, split, h, kBackEdgeTop, kBackEdgeBottom);
    } else {
        band(c, body, 0, face, kBackTop, kBackBottom);
        c.fill(intersect(body, rect(w * 0.1f, 6, w * 0.9f, std::min(face * 0.35f, 20.0f))), rgb(0xffffff, 0.12f));
        band(c, body, face, split, kBackEdgeTop, kBackEdgeBottom);
        // Face down, the edge layers swap: the back is uppermost, so its layer comes first and the
        // ivory lies against the table.
        band(c, body, split, h, kIvoryEdgeTop, kIvoryEdgeBottom);
    }
    rule(c, body, face, rgb(0x000000, 0.28f));
    rule(c, body, split, rgb(0x000000, 0.16f));
    c.fill(outline(body, 1.6f), kRim);
    return gray ? c.grayed(0.62f) : c;
}

// The insets leave rows free above and below the ivory, and the symbol is sized to what remains.
// They must add up to less than the height.
Canvas TilePainter::faceCell(int code, int width, int height, int side, bool gray, int insetTop,
                             int insetBottom) const {
    Canvas cell(width, height);
    float w = width, h = static_cast<float>(height - insetTop - insetBottom);
    // The same corner as the body's, so a face that fills its body's face area stays inside it.
    cell.fill(roundRect(0.5f, insetTop + 0.5f, w - 0.5f, insetTop + h - 0.5f, cornerRadius(w)), kIvory);
    // Quarter turns so the symbol reads upright from the seat it belongs to.
    const int turns[] = {0, 3, 2, 1};
    // The symbol is turned before it is resized, so iw and ih apply to the turned picture. The
    // mask wraps side into the table: 4 counts as 0.
    Canvas sym = symbols_[symbolIndex(code)].rotated(turns[side & 3]);
    float mx = w * 0.08f, my = h * 0.07f;
    // The symbol is stretched to 84% of the width and 86% of the ivory's height, without keeping
    // its proportions. A cell of 100 by 140 with insetTop 10 has h = 130 and draws 84 by 112
    // pixels at 8, 19.
    int iw = static_cast<int>(std::lround(w - 2 * mx)), ih = static_cast<int>(std::lround(h - 2 * my));
    cell.draw(sym.resized(iw, ih), static_cast<int>(std::lround(mx)), static_cast<int>(std::lround(insetTop + my)));
    return gray ? cell.grayed(0.62f) : cell;
}

Canvas TilePainter::faceSheet(int width, int height, int side, bool gray) const {
    Canvas sheet(width, height);
    // Integer division drops the remainder: a width of 1000 gives cells of 111 and leaves the last
    // pixel column empty. Row 3 has seven faces, so its last two cells stay empty too.
    int cw = width / 9, ch = height / 4;
    for (int code : faceCodes()) {
        sheet.draw(faceCell(code, cw, ch, side, gray), faceColumn(code) * cw, faceRow(code) * ch);
    }
    return sheet;
}

Canvas TilePainter::flowerStrip(int width, int height, bool gray, int insetTop, int insetBottom) const {
    Canvas strip(width, height);
    int cw = width / 8;
    // Code 65 is the first flower, so cell n holds flower n. Side 0 keeps them upright.
    for (int n = 0; n < 8; ++n) strip.draw(faceCell(65 + n, cw, height, 0, gray, insetTop, insetBottom), n * cw, 0);
    return strip;
}

Canvas TilePainter::lyingTile(int code, int width, int height, int thickness) const {
    Canvas tile = lying(width, height, thickness, true, false);
    // The cell is exactly as high as the surface lying() leaves above the edge, so the same
    // thickness must go into both calls. Otherwise the face would cover part of the edge or stop
    // short of it.
    tile.draw(faceCell(code, width, height - thickness, 0, false), 0, 0);
    return tile;
}

}  // namespace assets
