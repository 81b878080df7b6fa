#pragma once
// The cell of a tile code on a face sheet: 9 columns by number, 4 rows (dots, bamboo,
// characters, honours).
#include "eng/Engine.h"

namespace FaceCell {

// Cells of sheet width / 9 by sheet height / 4; wholePixels truncates both to whole numbers.
inline eng::Rect of(const eng::Texture& sheet, int code, bool wholePixels) {
    float width = float(sheet.getPixelsWide()) / 9, height = float(sheet.getPixelsHigh()) / 4;
    if (wholePixels) {
        width = float(sheet.getPixelsWide() / 9);
        height = float(sheet.getPixelsHigh() / 4);
    }
    const int column = code % 16 - 1, row = code / 16 % 16;
    return eng::Rect(float(column) * width, float(row) * height, width, height);
}

}  // namespace FaceCell
