// Mahjong tile pictures: tile bodies for every side and state, and the face cells cut by the game.
//
// A body shows the tile's shell: ivory face layer, blue back layer and the thickness seen from
// the player's side of the table. A face cell is the ivory face with its symbol, drawn upright for
// the human, turned a half turn for the top seat and a quarter turn for the side seats.
#pragma once

#include <vector>

#include "Canvas.h"
#include "Fonts.h"

namespace assets {

class TilePainter {
public:
    explicit TilePainter(const Fonts& fonts);

    // Side: 0 down (the human), 1 right, 2 up, 3 left.
    Canvas standing(int width, int height, int side, bool gray) const;
    Canvas lying(int width, int height, int thickness, bool faceUp, bool gray) const;

    // The ivory face with the symbol of a tile code; the insets leave transparent rows above and below.
    Canvas faceCell(int code, int width, int height, int side, bool gray, int insetTop = 0,
                    int insetBottom = 0) const;
    // 9 columns by rank, 4 rows: dots, bamboo, characters, honours (white, red, green, E, S, W, N).
    Canvas faceSheet(int width, int height, int side, bool gray) const;
    // The eight flowers side by side.
    Canvas flowerStrip(int width, int height, bool gray, int insetTop, int insetBottom) const;

    // A whole lying tile for decoration: body with its face in place.
    Canvas lyingTile(int code, int width, int height, int thickness) const;

private:
    static constexpr int kSymbolWidth = 300, kSymbolHeight = 400;

    Canvas symbol(int code) const;
    void drawDots(Canvas& c, int rank) const;
    void drawBamboo(Canvas& c, int rank) const;
    void drawBird(Canvas& c) const;
    void drawCharacters(Canvas& c, int rank) const;
    void drawHonour(Canvas& c, int code) const;
    void drawFlower(Canvas& c, int index) const;

    const Fonts& fonts_;
    std::vector<Canvas> symbols_;  // by index: codes 1-9, 17-25, 33-41, 49-55, 65-72
};

// Codes of every face, in sheet order, and where a code's cell sits.
std::vector<int> faceCodes();
int faceColumn(int code);
int faceRow(int code);

}  // namespace assets
