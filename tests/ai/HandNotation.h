#pragma once
// Hands written the way players write them: digits followed by their suit, m characters,
// p dots, s bamboo ("123m 456p 789s"), and honours by letter: E S W N winds, P white, C red,
// F green ("EEE CC"). Spaces are ignored.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace notation {

inline int honourCode(char c) {
    switch (c) {
        case 'P': return 49;
        case 'C': return 50;
        case 'F': return 51;
        case 'E': return 52;
        case 'S': return 53;
        case 'W': return 54;
        case 'N': return 55;
        default: return 0;
    }
}

// Codes in the order written.
inline std::vector<int> codes(const std::string& text) {
    std::vector<int> out;
    std::vector<int> digits;
    for (char c : text) {
        if (c == ' ') continue;
        if (c >= '1' && c <= '9') {
            digits.push_back(c - '0');
        } else if (c == 'p' || c == 's' || c == 'm') {
            const int row = c == 'p' ? 0 : c == 's' ? 1 : 2;
            for (int d : digits) out.push_back(row * 16 + d);
            digits.clear();
        } else if (int h = honourCode(c)) {
            out.push_back(h);
        } else {
            throw std::invalid_argument("bad tile notation: " + text);
        }
    }
    if (!digits.empty()) throw std::invalid_argument("digits without a suit: " + text);
    return out;
}

inline std::vector<int> sortedCodes(const std::string& text) {
    std::vector<int> out = codes(text);
    std::sort(out.begin(), out.end());
    return out;
}

// One code, for a single tile such as "5p" or "E".
inline int code(const std::string& text) {
    const std::vector<int> c = codes(text);
    if (c.size() != 1) throw std::invalid_argument("not one tile: " + text);
    return c[0];
}

inline std::string text(const std::vector<int>& list) {
    std::string out;
    for (size_t i = 0; i < list.size(); ++i) {
        const int c = list[i];
        if (c >= 49 && c <= 55) {
            out += "PCFESWN"[c - 49];
        } else {
            out += static_cast<char>('0' + (c & 15));
            const bool lastOfSuit = i + 1 == list.size() || list[i + 1] >> 4 != c >> 4 || list[i + 1] >= 49;
            if (lastOfSuit) out += "psm"[c >> 4];
        }
        if (i + 1 < list.size() && (c >= 49 ? list[i + 1] != c : list[i + 1] >> 4 != c >> 4)) out += ' ';
    }
    return out;
}

}  // namespace notation
