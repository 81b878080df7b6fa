#pragma once
// What the rules help sheet says, in reading order, for HelpPanel to lay out: the Guobiao sheet
// in Chinese and in English, and the regional rules paragraphs.
#include <string>
#include <vector>

#include "shell/HelpPatterns.h"

namespace help {

// One element of a sheet. Sizes and offsets are design units.
struct Element {
    enum class Kind {
        Gap,         // an empty band of `size`
        Text,        // a paragraph or heading: `text` at `size`, indent offsetX, offsetY below it
        Entry,       // a glossary term or a pattern without example: `name` beside/above `text`
        Example,     // a pattern entry with `hand` drawn under its text
        TableRow,    // two columns: `name` and `text`
        Legend,      // the label `name` at offset (offsetX, offsetY), then the tiles of `tileType`
        TileSet,     // the row `tiles` at the paragraph indent
    };
    explicit Element(Kind k) : kind(k) {}
    Kind kind;
    std::string text;
    std::string name;
    float size = 0;
    float offsetX = 0, offsetY = 0;
    int tileType = 0;
    ExampleHand hand;
    TileList tiles;
};

// The Guobiao sheet, top to bottom: the Chinese one (languages 1 and 2) or the English one.
std::vector<Element> guobiaoSheet(bool chinese);

// A pattern's text on the sheet: its description and the patterns not counted with it.
std::string patternText(const PatternEntry& entry, bool chinese);

// The rules paragraphs of a regional rule-set code 0 to 3, top to bottom; none for any other.
std::vector<const char*> regionalParagraphs(int gameKind);

}  // namespace help
