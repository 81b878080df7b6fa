#pragma once
// Pattern tests one predicate at a time: seat 0 of the small table is given a hand written as
// text and the tile it wins with, the hand is decomposed as the evaluation sees it, and a table
// of cases names the predicate and the answer the rules give.
#include <gtest/gtest.h>

#include <string>

#include "scoring/ScoringFixture.h"

using PatternTest = bool (CNPlayer::*)();

struct PatternCase {
    const char* what;
    const char* hand;
    const char* melds;
    const char* win;
    bool selfDrawn;
    PatternTest test;
    bool holds;
};

inline std::ostream& operator<<(std::ostream& out, const PatternCase& c) { return out << c.what; }

class PatternTable : public ScoringTable {
protected:
    // Seat 0 holds the hand and melds and wins on a new tile: a discard, or its own draw.
    Sparrow* winWith(const std::string& hand, const std::string& melds, const std::string& win, bool selfDrawn) {
        CNPlayer* p = seat(0);
        p->reset();
        setHand(p, hand);
        addMelds(p, melds);
        Sparrow* w = tile(handparse::parseTile(win));
        p->drawnSparrow = selfDrawn ? w : nullptr;
        p->winningSparrow = w;
        p->getSparrowType();
        return w;
    }

    // Every case of the table, each on a fresh hand; failures name the case.
    void expectAll(const PatternCase* cases, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            const PatternCase& c = cases[i];
            winWith(c.hand, c.melds, c.win, c.selfDrawn);
            EXPECT_EQ((seat(0)->*c.test)(), c.holds) << c.what << ": " << c.hand << " [" << c.melds << "] + " << c.win;
        }
    }
    template <size_t N>
    void expectAll(const PatternCase (&cases)[N]) {
        expectAll(cases, N);
    }

    // The names of the patterns the last evaluation of seat 0 scored.
    std::set<std::string> scored() const {
        std::set<std::string> names;
        for (int i = 0; i < kFanCount; ++i)
            if (seat(0)->fanFlags[i]) names.insert(fanNamesZh[i]);
        return names;
    }
};
