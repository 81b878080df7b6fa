/*
 * Converts between written hands and integer tile codes, in which the high bits give the row and
 * the low four bits the rank. Reading rests on TileNotation::readToken, and meld parsing reuses
 * the tile parser for the part after the meld word. Every rejected text goes through one helper
 * that throws with the whole input and the reason. Formatting goes the other way and marks codes
 * it cannot name with "?" instead of throwing.
 */
#include "support/HandParse.h"

#include <cctype>
#include <stdexcept>

#include "tiles/TileNotation.h"

namespace handparse {
namespace {

// Being noreturn lets callers go on without a fallback value; parseMelds relies on it to leave
// kind set on every path that continues.
[[noreturn]] void fail(const std::string& text, const std::string& why) {
    throw std::invalid_argument("bad tiles \"" + text + "\": " + why);
}

}  // namespace

// Blank text gives an empty list, not an error; callers that need tiles check for that themselves.
std::vector<int> parseTiles(const std::string& text) {
    std::vector<int> codes;
    // The size must stay equal to the limit of 36 passed to readToken.
    int token[36];  // the longest run: every tile of a suit
    for (int i = 0; i < int(text.size());) {
        // The cast matters because isspace is undefined for negative values, which a plain char
        // can hold for non-ASCII bytes.
        if (std::isspace(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        int n = 0;
        // readToken moves i past the token and sets n; nothing else advances the loop here. It
        // returns null on success, otherwise the reason.
        if (const char* why = TileNotation::readToken(text.c_str(), i, token, n, 36)) fail(text, why);
        codes.insert(codes.end(), token, token + n);
    }
    return codes;
}

int parseTile(const std::string& text) {
    std::vector<int> codes = parseTiles(text);
    if (codes.size() != 1) fail(text, "expected exactly one tile");
    return codes.front();
}

// Honours are 49 to 55, so 52 is "E". Otherwise 37 is row 2, rank 5: "5m". Unused codes keep their
// number, as in "?56".
std::string formatTile(int code) {
    static const char* const honours[] = {"Wh", "Rd", "Gr", "E", "S", "W", "N"};
    if (code >= 49 && code <= 55) return honours[code - 49];
    int row = code >> 4, rank = code & 15;
    static const char suits[] = {'p', 's', 'm', '?', 'f'};
    if (row > 4 || rank < 1 || rank > 9 || row == 3) return "?" + std::to_string(code);
    return std::to_string(rank) + suits[row];
}

// Groups only neighbours and never sorts: 1, 17, 2 gives "1p 1s 2p".
std::string formatTiles(const std::vector<int>& codes) {
    std::string out;
    size_t i = 0;
    while (i < codes.size()) {
        if (!out.empty()) out += ' ';
        int row = codes[i] >> 4;
        if (row == 3 || row > 4 || (codes[i] & 15) == 0) {
            // Equal honours stay together: "EEE".
            const int code = codes[i];
            while (i < codes.size() && codes[i] == code) out += formatTile(codes[i++]);
            continue;
        }
        // A run of tiles of one suit shares its letter.
        std::string tile = formatTile(codes[i]);
        char suit = tile.back();
        while (i < codes.size() && (codes[i] >> 4) == row && (codes[i] & 15) >= 1 && (codes[i] & 15) <= 9) {
            out += static_cast<char>('0' + (codes[i] & 15));
            ++i;
        }
        out += suit;
    }
    return out;
}

std::vector<MeldText> parseMelds(const std::string& text) {
    std::vector<MeldText> melds;
    size_t start = 0;
    // The <= lets a last, empty item after a trailing comma be read and skipped; without a further
    // comma, start is set past the size to end the loop.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        start = comma == std::string::npos ? text.size() + 1 : comma + 1;
        size_t b = item.find_first_not_of(" \t");
        if (b == std::string::npos) continue;
        size_t space = item.find(' ', b);
        if (space == std::string::npos) fail(text, "meld without tiles");
        std::string word = item.substr(b, space - b);
        std::vector<int> codes = parseTiles(item.substr(space + 1));
        if (codes.empty()) fail(text, "meld without tiles");
        MeldKind kind;
        if (word == "chi") kind = MeldKind::Chi;
        else if (word == "pung" || word == "peng") kind = MeldKind::Peng;
        else if (word == "kong" || word == "gang") kind = MeldKind::Gang;
        else if (word == "ckong" || word == "angang") kind = MeldKind::ConcealedGang;
        else fail(text, "unknown meld \"" + word + "\"");
        // Also the lowest tile of a chow, since the run check below accepts ascending tiles only.
        int code = codes.front();
        // Only the code is kept, so "kong N" and "kong NNNN" give the same meld.
        bool same = true;
        for (int c : codes) same = same && c == code;
        if (kind == MeldKind::Chi) {
            // Rows 0 to 2 are the suits, and a start above 7 leaves no room for two more tiles:
            // "chi 7p" passes, "chi 8p" throws.
            bool run = (codes.size() == 1 || codes.size() == 3) && (code >> 4) <= 2 && (code & 15) <= 7;
            for (size_t k = 1; k < codes.size(); ++k) run = run && codes[k] == code + static_cast<int>(k);
            if (!run) fail(text, "a chow is one start tile or three tiles in a row");
        } else if (!same || codes.size() > 4) {
            fail(text, "a pung or kong is one tile code");
        }
        melds.push_back({kind, code});
    }
    return melds;
}

}  // namespace handparse
