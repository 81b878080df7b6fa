#pragma once
// Tiles written the way players write them: "123m 456p 789s EEE Wh Rd Gr 1f". Digits stand
// before their suit letter (m characters, p dots, s bamboo, f flowers 1 to 8); honours are E S W N
// and Wh Rd Gr. One reader for every table of written hands: the help sheet's examples are read
// while the game compiles, the test scene's hands and the tests' hands at run time.

namespace TileNotation {

constexpr bool isDigit(char c) { return c >= '1' && c <= '9'; }

// The code of tile 0 of a suit letter's row, or -1.
constexpr int suitBase(char c) { return c == 'p' ? 0 : c == 's' ? 16 : c == 'm' ? 32 : c == 'f' ? 64 : -1; }

// The honour at text[i], moving i past it, or 0.
constexpr int honourAt(const char* text, int& i) {
    const char c = text[i], d = c ? text[i + 1] : '\0';
    if (c == 'W' && d == 'h') return i += 2, 49;
    if (c == 'R' && d == 'd') return i += 2, 50;
    if (c == 'G' && d == 'r') return i += 2, 51;
    if (c == 'E') return i += 1, 52;
    if (c == 'S') return i += 1, 53;
    if (c == 'W') return i += 1, 54;
    if (c == 'N') return i += 1, 55;
    return 0;
}

// Reads the token at text[i], which is not a space: a run of digits with its suit letter, or one
// honour. Appends its codes to out, which holds n codes and room for max, and moves i past it (by
// at least one character, even when the text is wrong). Returns null, or what is wrong there.
constexpr const char* readToken(const char* text, int& i, int* out, int& n, int max) {
    if (isDigit(text[i])) {
        const int from = i;
        while (isDigit(text[i])) ++i;
        const int base = suitBase(text[i]);
        if (base < 0) return "digits without a suit letter m, p, s or f";
        ++i;
        for (int k = from; k < i - 1; ++k) {
            if (base == 64 && text[k] == '9') return "flowers are numbered 1 to 8";
            if (n == max) return "too many tiles";
            out[n++] = base + (text[k] - '0');
        }
        return nullptr;
    }
    const int honour = honourAt(text, i);
    if (!honour) return ++i, "not a tile";
    if (n == max) return "too many tiles";
    out[n++] = honour;
    return nullptr;
}

}  // namespace TileNotation
