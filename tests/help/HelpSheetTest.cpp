// The Guobiao rules sheet as built: its pattern entries against the scoring tables, its example
// hands as drawn, a rebuild after a language switch against a fresh build, and the panel's
// opening, scrolling and closing over the start menu and over a hand.
#include "help/HelpFixture.h"

#include <cctype>
#include <cmath>
#include <map>
#include <set>

#include "scoring/FanTable.h"
#include "support/DeskSetup.h"

namespace {

// The entry count comes back through the reference, so each caller declares its own count first
// and indexes the returned array only below it.
const help::PatternEntry* patterns(size_t& count) { return help::helpPatterns(count); }

TEST(HelpPatterns, NamesAndPointsAreTheScoringTablesOwn) {
    // A plain TEST launches no game, so the scoring tables may still be empty here. They are
    // filled before the first lookup, and skipped if an earlier test in the same process has
    // filled them.
    if (fanMap.empty()) initFanTables();
    size_t count = 0;
    const help::PatternEntry* entries = patterns(count);
    ASSERT_EQ(count, 81u);
    // Holds the scoring index of each entry. Two entries that resolve to the same index show up as
    // a failed insert below.
    std::set<int> seen;
    for (size_t i = 0; i < count; ++i) {
        const help::PatternEntry& e = entries[i];
        SCOPED_TRACE(e.nameZh);
        const int index = fanIndex(e.nameZh);
        // The index subscripts fanNamesEn and fan just below, so a name that isn't found has to
        // end the test here.
        ASSERT_GE(index, 0);
        EXPECT_STREQ(e.nameEn, fanNamesEn[index]);
        EXPECT_EQ(e.points, fan[index]);
        EXPECT_TRUE(seen.insert(index).second) << "listed twice";
        // Points may repeat but never rise down the list, which is what keeps the entries of one
        // point value together.
        if (i > 0) {
            EXPECT_LE(e.points, entries[i - 1].points) << "out of its point group";
        }
        // The excluded names fill the array from the front. The first null ends them, and a full
        // array has no null at all.
        for (const char* excluded : e.notCounted) {
            if (!excluded) break;
            EXPECT_GE(fanIndex(excluded), 0) << excluded;
        }
    }
    // Every pattern but the never-awarded last one.
    EXPECT_EQ(seen.size(), size_t(kFanCount - 1));
    // Together with the size check this pins the exact set: 81 distinct indices, none of them the
    // last, leave no gap below kFanCount - 1.
    EXPECT_EQ(seen.count(kFanCount - 1), 0u);
}

// Each group heading announces its points and the number of entries that follow it.
TEST(HelpPatterns, GroupHeadingsCountTheirEntries) {
    // The Chinese and English sheets are separate texts with their own headings, so both have to
    // announce the right numbers.
    for (bool chinese : {true, false}) {
        SCOPED_TRACE(chinese);
        const std::vector<help::Element> sheet = help::guobiaoSheet(chinese);
        int groups = 0;
        for (size_t i = 0; i < sheet.size(); ++i) {
            // A group heading is recognised only by being a Text of size 60. Another text given
            // that size would be parsed as a heading here and would also end the group before it.
            if (sheet[i].kind != help::Element::Kind::Text || sheet[i].size != 60) continue;
            ++groups;
            const std::string& heading = sheet[i].text;
            int points = 0, announced = 0;
            // The starred conversion skips the non-digits between the two numbers and doesn't
            // count towards the result, hence 2. In English, "24 points: 9 entries" would read as
            // 24 and 9.
            if (chinese) ASSERT_EQ(std::sscanf(heading.c_str(), " %d番%*[^0-9]%d", &points, &announced), 2) << heading;
            else ASSERT_EQ(std::sscanf(heading.c_str(), "%d point%*[^0-9]%d", &points, &announced), 2) << heading;
            int entries = 0;
            // A group runs to the next heading, or to the end of the sheet for the last one.
            for (size_t k = i + 1; k < sheet.size(); ++k) {
                const help::Element& e = sheet[k];
                if (e.kind == help::Element::Kind::Text && e.size == 60) break;
                // Only pattern entries, with or without an example hand, count towards the
                // announced number. Other elements between them are passed over.
                if (e.kind != help::Element::Kind::Entry && e.kind != help::Element::Kind::Example) continue;
                size_t count = 0;
                const help::PatternEntry* all = patterns(count);
                const std::string wanted = e.name;
                // The sheet element carries just a name, so the entry is found again by its name
                // in the sheet's language to compare its points with the heading's.
                for (size_t p = 0; p < count; ++p)
                    if (wanted == (chinese ? all[p].nameZh : all[p].nameEn)) {
                        EXPECT_EQ(all[p].points, points) << wanted;
                    }
                ++entries;
            }
            EXPECT_EQ(entries, announced) << heading;
        }
        EXPECT_EQ(groups, 12);
    }
}

// The two languages attach the exclusions differently: Chinese runs them on in the description's
// own sentence, while English gives them a second bullet line.
TEST(HelpPatterns, DescriptionsNameWhatIsNotCounted) {
    size_t count = 0;
    const help::PatternEntry* entries = patterns(count);
    const help::PatternEntry& bigWinds = entries[0];
    EXPECT_EQ(help::patternText(bigWinds, true),
              std::string(bigWinds.textZh) + "，不计圈风刻、门风刻、三风刻、碰碰和、幺九刻。");
    EXPECT_EQ(help::patternText(bigWinds, false),
              std::string("• ") + bigWinds.textEn +
                  "\n• These points are not counted: Prevailing wind triplet, Game wind triplet, Three winds, All "
                  "triplets, Terminal or non-special wind triplet.");
    // This entry has a single exclusion, which takes the singular English wording, "Point of ...
    // is", where several names take "These points are not counted". It is found by name so that
    // its place in the list doesn't matter.
    for (size_t i = 0; i < count; ++i) {
        if (std::string(entries[i].nameZh) != "双明杠") continue;
        EXPECT_EQ(help::patternText(entries[i], false),
                  std::string("• ") + entries[i].textEn + "\n• Point of Open quad is not counted.");
    }
}

// Where this game scores otherwise than the competition rules, the sheet says so, both at the head
// of the patterns and in the patterns' own entries: the prevailing wind is the hand's, and a pung
// completed with a discard counts as closed. (Traditional shows the Chinese texts.)
TEST(HelpPatterns, SayWhereTheGameScoresOtherwiseThanTheCompetitionRules) {
    struct Case {
        bool chinese;
        const char* windRule;      // in the prevailing wind triplet's entry
        const char* closedRule;    // in the three closed triplet entries
        const char* windExample;   // the round label of a hand whose prevailing wind is south
    };
    const Case cases[] = {
        {true, "圈风每盘都换", "用别人打出的牌凑成的刻子也算暗刻", "“东风 南局”时圈风为南"},
        {false, "the prevailing wind changes every hand", "a pung completed with a discard counts as concealed",
         "\"East wind South hand\" it is south"},
    };
    // Each case checks one language's wording. The phrases are searched for as substrings, so the
    // text around them can be edited freely, but rewording a phrase itself means changing it here
    // too.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chinese);
        const std::vector<help::Element> sheet = help::guobiaoSheet(c.chinese);
        std::string before;  // all the sheet says before its first pattern entry
        int closedEntries = 0;
        bool windEntry = false;
        for (const help::Element& e : sheet) {
            const bool isPattern = e.kind == help::Element::Kind::Entry || e.kind == help::Element::Kind::Example;
            if (!isPattern) {
                // Texts are gathered until the prevailing wind entry or one of the closed triplet
                // entries has been met. Headings passed on the way are included; the descriptions
                // of pattern entries are not.
                if (!windEntry && closedEntries == 0) before += e.text;
                continue;
            }
            const std::string name = e.name;
            if (name == (c.chinese ? "圈风刻" : "Prevailing wind triplet")) {
                windEntry = true;
                EXPECT_NE(e.text.find(c.windRule), std::string::npos) << e.text;
                EXPECT_NE(e.text.find(c.windExample), std::string::npos) << e.text;
            }
            // Names of both languages are tried against each entry, but a sheet holds names in one
            // language, so three of the six can match.
            for (const char* closed : {"四暗刻", "三暗刻", "双暗刻", "All closed triplets", "Three closed triplets",
                                       "Two closed triplets"})
                if (name == closed) {
                    ++closedEntries;
                    // The phrase may open a sentence with a capital, so the search runs on a
                    // lower-case copy. The cast matters because tolower is undefined for negative
                    // char values, which the bytes of Chinese text can be.
                    std::string lower = e.text;
                    for (char& ch : lower) ch = char(std::tolower(static_cast<unsigned char>(ch)));
                    EXPECT_NE(lower.find(c.closedRule), std::string::npos) << e.text;
                }
        }
        EXPECT_TRUE(windEntry);
        // Guards the checks inside the loop: if an entry were renamed they would simply not run,
        // and the test would pass without having compared anything.
        EXPECT_EQ(closedEntries, 3);
        EXPECT_NE(before.find(c.windExample), std::string::npos);
        // The English introduction says "counts as closed" where the entries say "counts as
        // concealed", so the two places need separate phrases.
        EXPECT_NE(before.find(c.chinese ? "凑成的刻子也算暗刻" : "a pung completed with a discard counts as closed"),
                  std::string::npos);
    }
}

// The example rows as drawn: fourteen tiles a row (a kong shows three), its kongs' fourth tiles
// stacked 30 above the middle of their group, and no code more than four times in a hand, a
// face-down group counting as the code lying on it.
void expectExampleRows(const HelpPanel* help, bool chinese) {
    // All distances on the sheet are design units times the panel's scale, so the expected ones
    // are scaled the same way.
    const float s = help->uiScale;
    // The x of a row's first tile: the left edge of the description column, 480 in Chinese and 290
    // in English, plus half of the 76 step between tiles.
    const float firstX = ((chinese ? 480 : 290) + 38) * s;
    // Tiles are grouped by their exact height, which works because the tiles of one row share the
    // same y. Within a row they keep the order in which they were placed, which the indexing below
    // takes to be left to right.
    std::map<float, std::vector<const Sparrow*>> rows;
    for (const eng::Node* node : help->sheetNodes)
        if (const Sparrow* t = dynamic_cast<const Sparrow*>(node))
            if (!t->isMid) rows[t->getPositionY()].push_back(t);
    int examples = 0;
    for (const auto& [y, tiles] : rows) {
        // Stacked fourth tiles form rows of their own in the map. They begin at the middle of a
        // group, at least one step further right, so they are skipped here and looked up from the
        // row beneath them.
        if (std::fabs(tiles.front()->getPositionX() - firstX) > 0.01f) continue;
        SCOPED_TRACE(y);
        ++examples;
        ASSERT_EQ(tiles.size(), 14u);
        std::map<int, int> counts;
        // A face-down tile adds nothing for now, since it carries code 0. Its real code is known
        // only from the tile stacked on it.
        for (const Sparrow* t : tiles) counts[t->code] += t->state != COVER;
        for (const auto& [stackY, stacked] : rows) {
            if (std::fabs(stackY - (y + 30 * s)) > 0.01f) continue;
            for (const Sparrow* top : stacked) {
                // Turns the x back into a position in the row: a tile 304 scaled units right of
                // the first gives 304 / 76 = 4, the middle of the second group.
                const int middle = int(std::lround((top->getPositionX() - firstX) / (76 * s)));
                // Groups of three start at position 0, so the middles are 1, 4, 7 and 10. Position
                // 13 also leaves remainder 1 but is the second tile of the closing pair, hence the
                // upper bound, which also keeps middle + 1 inside the row.
                ASSERT_TRUE(middle % 3 == 1 && middle < 13) << "not on the middle of a group";
                const Sparrow* under = tiles[size_t(middle)];
                EXPECT_EQ(top->state, LIE);
                EXPECT_TRUE(under->state == COVER || under->code == top->code) << "a fourth tile of another kind";
                // The neighbours must lie the same way as the middle tile, or the three would not
                // read as one group.
                EXPECT_EQ(tiles[size_t(middle - 1)]->state, under->state);
                EXPECT_EQ(tiles[size_t(middle + 1)]->state, under->state);
                // Over a face-down group the stacked tile stands for all four, as the three
                // beneath counted zero. Over an open group those three are already counted and it
                // adds just itself.
                counts[top->code] += under->state == COVER ? 4 : 1;
            }
        }
        // Face-down tiles left an entry under code 0, which is no real tile.
        counts.erase(0);
        for (const auto& [code, n] : counts) EXPECT_LE(n, 4) << "code " << code;
    }
    // The same total as in the scoring test, so that each example hand is known to have been found
    // among the drawn rows.
    EXPECT_EQ(examples, 62);
}

// The layout flag must agree with the language launched. With the wrong column no row would start
// at the expected x, and the count of examples would fail.
TEST_F(HelpTest, EveryExampleHandHoldsFourteenTilesAndNoFifthOfAnyCode) {
    for (int language : {LANGUAGE_ZH, LANGUAGE_EN}) {
        SCOPED_TRACE(language);
        launchIn(language);
        expectExampleRows(help(), language == LANGUAGE_ZH);
    }
}

TEST_F(HelpTest, ARebuildAfterALanguageSwitchEqualsAFreshBuild) {
    const std::pair<int, int> switches[] = {{LANGUAGE_ZH, LANGUAGE_EN}, {LANGUAGE_EN, LANGUAGE_ZH}, {LANGUAGE_ZH, LANGUAGE_ZHT}};
    for (const auto& [from, to] : switches) {
        SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
        launchIn(from);
        switchTo(to);
        // Taken as text, so it outlives the nodes: the second launch below builds another sheet to
        // compare with.
        const std::vector<std::string> rebuilt = snapshot();
        // No node of the old sheet is left in the scroll view.
        EXPECT_EQ(container()->getChildrenCount(), help()->sheetNodes.size());
        for (const eng::Node* node : help()->sheetNodes) EXPECT_EQ(node->getParent(), container());
        // Copied before the relaunch, after which view() reads the new panel.
        const eng::Vec2 offset = view()->getContentOffset();
        launchIn(to);
        EXPECT_EQ(rebuilt, snapshot());
        EXPECT_EQ(offset, view()->getContentOffset()) << "a rebuilt sheet shows its top";
    }
}

// Both Chinese modes read the same sheet; the traditional one draws it in its own font.
TEST_F(HelpTest, TraditionalShowsTheSimplifiedTextsInItsOwnFont) {
    // Flattens the sheet to its label texts and tile codes, checking fonts on the way. Labels in
    // Arial.ttf are let through in either mode; others must use the font given.
    auto texts = [this](const char* font) {
        std::vector<std::string> out;
        for (const eng::Node* node : help()->sheetNodes) {
            if (const eng::Label* l = asLabel(node)) {
                if (l->getFontFile() != "Arial.ttf") {
                    EXPECT_EQ(l->getFontFile(), font) << l->getString();
                }
                out.push_back(l->getString());
            } else {
                // Relies on the sheet holding nothing but labels and tiles: a node of another type
                // would give a null pointer here.
                out.push_back(std::to_string(asTile(node)->code));
            }
        }
        return out;
    };
    launchIn(LANGUAGE_ZH);
    const std::vector<std::string> simplified = texts("FZLanTingHeiS.ttf");
    launchIn(LANGUAGE_ZHT);
    EXPECT_EQ(texts("FZLanTingHeiT.ttf"), simplified);
}

TEST_F(HelpTest, TheSheetsStartAndEndAsTheirReadersExpect) {
    for (int language : {LANGUAGE_ZH, LANGUAGE_EN}) {
        SCOPED_TRACE(language);
        launchIn(language);
        // Read after each launch, since the panel belongs to the game just started.
        const float s = help()->uiScale;
        // Bottom up: the last pattern's description is the first node, 30 above the bottom.
        const eng::Label* last = asLabel(help()->sheetNodes.front());
        ASSERT_NE(last, nullptr);
        // A label's position is its top edge here, so its height is taken off to reach the bottom
        // of the text.
        EXPECT_NEAR(last->getPositionY() - last->getContentSize().height, 30 * s, 0.01f);
        const eng::Label* top = asLabel(help()->sheetNodes.back());
        ASSERT_NE(top, nullptr);
        EXPECT_NEAR(help()->sheetHeight - top->getPositionY(), 50 * s, 0.01f) << "a band of 50 above the introduction";
        EXPECT_FLOAT_EQ(view()->getContentSize().height, help()->sheetHeight);
        // Offset 0 shows the bottom of the sheet, and the top needs view height minus sheet
        // height. With a view of 900 and a sheet of 5000 that is -4100.
        EXPECT_FLOAT_EQ(view()->getContentOffset().y, float(help()->getScrollHeight()) - help()->sheetHeight);
        // A coarse lower bound that catches a sheet cut short, which could still satisfy the
        // position checks above.
        EXPECT_GT(help()->sheetNodes.size(), 1000u);
    }
}

TEST_F(HelpTest, OpensWhereItWasClosedAndAtTheTopAfterASwitch) {
    launchIn(LANGUAGE_ZH);
    // The sheet is already built at launch, with its view hidden, so the offset of its top can be
    // read before the panel is opened.
    EXPECT_FALSE(view()->isVisible());
    const float top = view()->getContentOffset().y;
    tap(buttonItem(1));
    advance(0.2f);  // the content has popped in
    EXPECT_TRUE(help()->isVisible());
    EXPECT_TRUE(view()->isVisible());
    EXPECT_FLOAT_EQ(view()->getContentOffset().y, top);

    // A drag up the view scrolls the sheet, tiles or not under the finger.
    const eng::Vec2 at = view()->convertToWorldSpace({600, 300});
    game->headless.touchBegan(1, at);
    // Ten moves of 40 with a frame after each make a drag of 400 in all, which is the distance
    // expected of the offset below.
    for (int i = 1; i <= 10; ++i) {
        game->headless.touchMoved(1, at + eng::Vec2{0, 40.0f * float(i)});
        step();
    }
    game->headless.touchEnded(1, at + eng::Vec2{0, 400});
    // Gives any movement after the release time to end, so that the offset read next is the one
    // that must survive closing.
    advance(0.3f);
    const float scrolled = view()->getContentOffset().y;
    EXPECT_NEAR(scrolled, top + 400, 1);

    tap(help()->closeButton);
    EXPECT_FALSE(help()->isVisible());
    EXPECT_FALSE(view()->isVisible());
    tap(buttonItem(1));
    EXPECT_FLOAT_EQ(view()->getContentOffset().y, scrolled);
    tap(help()->closeButton);

    // The switch is made while the panel is closed. The rebuilt sheet has another height, so the
    // old offset would point at an unrelated place, and the top is expected instead.
    switchTo(LANGUAGE_EN);
    EXPECT_FLOAT_EQ(view()->getContentOffset().y, float(help()->getScrollHeight()) - help()->sheetHeight);
}

TEST_F(HelpTest, ClosingResumesTheTableOnlyDuringAHand) {
    launchIn(LANGUAGE_EN);
    // Left paused, as after back-to-menu: closing over the start menu resumes nothing.
    desk()->pause();
    tap(buttonItem(1));
    tap(help()->closeButton);
    EXPECT_TRUE(desk()->areActionsPaused());
    // One click for opening and one for closing.
    EXPECT_EQ(soundsPlayed("ogg/click.ogg"), 2u);

    desksetup::brainPlaysHuman(desk());
    tap(start()->startItem);
    advance(0.2f);
    tap(rooms()->fan0Item);
    advance(2);
    // The rest of the test depends on a hand being under way, so it stops here if the menus did
    // not lead to the table.
    ASSERT_EQ(app().sceneState, 1);
    tap(buttonItem(1));
    // Opening the panel has to hold both actions and timers, and closing it has to release both.
    EXPECT_TRUE(desk()->areActionsPaused());
    EXPECT_TRUE(desk()->areTimersPaused());
    tap(help()->closeButton);
    EXPECT_FALSE(desk()->areActionsPaused());
    EXPECT_FALSE(desk()->areTimersPaused());
}

// ---------------------------------------------------------------- regional codes

class RegionalHelp : public HelpTest {
protected:
    // Adds a second panel beside the one launched with the game. The kind is set before create()
    // because the panel chooses its content while it is being built.
    HelpPanel* buildFor(int gameKind) {
        app().gameKind = gameKind;
        HelpPanel* panel = HelpPanel::create();
        start()->addChild(panel);
        return panel;
    }
};

TEST_F(RegionalHelp, EachCodeShowsItsParagraphsTopDown) {
    launchIn(LANGUAGE_EN);
    // Paragraphs expected for each kind, indexed by the kind itself.
    const size_t expected[] = {5, 4, 2, 3};
    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(kind);
        HelpPanel* panel = buildFor(kind);
        ASSERT_EQ(panel->paragraphLabels.size(), expected[kind]);
        EXPECT_TRUE(panel->sheetNodes.empty());
        // The first paragraph at the top of the content, each next one right below, the last
        // ending at the bottom.
        const float contentTop = panel->scrollView->getContentSize().height;
        float y = panel->paragraphLabels.front()->getPositionY();
        // Only content taller than the view has its first paragraph at the very top. Shorter text
        // sits at the bottom of a content as high as the view, leaving a gap above.
        if (contentTop > float(panel->getScrollHeight())) {
            EXPECT_NEAR(y, contentTop, 1);
        }
        for (const eng::Label* label : panel->paragraphLabels) {
            EXPECT_EQ(label->getFontFile(), "Helvetica");
            EXPECT_NEAR(label->getPositionY(), y, 1);
            // Each step is the label's height cut to a whole number, so a height of 57.6 moves the
            // next paragraph down by 57. Adding up the full heights would drift away from the real
            // positions.
            y -= float(int(label->getContentSize().height));
        }
        EXPECT_NEAR(y, 0, 1);

        std::vector<eng::Vec2> before;
        for (const eng::Label* label : panel->paragraphLabels) before.push_back(label->getPosition());
        // These texts don't depend on the language, so a switch must leave both positions and
        // child count as they were. The setting is put back at once for the next kind.
        eng::Settings::get().setIntegerForKey("language", LANGUAGE_ZH);
        panel->changeLanguage();
        eng::Settings::get().setIntegerForKey("language", LANGUAGE_EN);
        std::vector<eng::Vec2> after;
        for (const eng::Label* label : panel->paragraphLabels) after.push_back(label->getPosition());
        EXPECT_EQ(before, after);
        EXPECT_EQ(panel->scrollView->getContainer()->getChildrenCount(), expected[kind]);
    }
    // Kind 5 yields an empty panel. The primitives tests below use it as a blank sheet.
    HelpPanel* none = buildFor(5);
    EXPECT_TRUE(none->paragraphLabels.empty());
    EXPECT_TRUE(none->sheetNodes.empty());
    EXPECT_EQ(none->scrollView->getContainer()->getChildrenCount(), 0u);
}

// ---------------------------------------------------------------- primitives

class HelpPrimitives : public RegionalHelp {
protected:
    // The launch has to come first, since buildFor needs the running game and its start menu. Each
    // test then adds elements to an empty panel directly.
    void SetUp() override {
        launchIn(LANGUAGE_ZH);
        panel = buildFor(5);
        s = panel->uiScale;
    }
    HelpPanel* panel = nullptr;
    float s = 1;
};

// Its elements sit at the bottom of the view.
TEST_F(HelpPrimitives, ASheetLowerThanTheViewStaysAtTheViewsHeight) {
    panel->sheetHeight = 0;
    panel->addLine(100 * s);
    const eng::Vec2 offset = panel->scrollView->getContentOffset();
    panel->addText("a line", 50, "HelveticaNeue.ttf", {90 * s, 20 * s});
    // 100 scaled units are less than the view's height, so the content is held at that height. Top
    // and bottom offsets then coincide at 0, and adding text must not move the view.
    EXPECT_FLOAT_EQ(panel->scrollView->getContentSize().height, float(panel->getScrollHeight()));
    EXPECT_EQ(panel->scrollView->getContentOffset(), offset);
    EXPECT_EQ(offset, eng::Vec2(0, 0));
}

TEST_F(HelpPrimitives, NameAndBulletShareTheTopOfTheirDescription) {
    for (int language : {LANGUAGE_ZH, LANGUAGE_EN}) {
        SCOPED_TRACE(language);
        eng::Settings::get().setIntegerForKey("language", language);
        // With the list emptied and the cursor back at 0, nodes[0] is the first node of this pass
        // and heights are measured from the bottom.
        panel->sheetNodes.clear();
        panel->sheetHeight = 0;
        // One unbroken word much wider than the column, so the description has to wrap inside it.
        const std::string text(300, 'x');
        panel->addFan("name", (std::string("word ") + text).c_str());
        const auto& nodes = panel->sheetNodes;
        // The description is placed first because the sheet grows from the bottom up, and its top
        // decides where the name goes.
        const eng::Label* description = asLabel(nodes[0]);
        EXPECT_GT(description->getContentSize().height, 100 * s) << "several lines";
        if (language == LANGUAGE_ZH) {
            ASSERT_EQ(nodes.size(), 3u);
            EXPECT_FLOAT_EQ(description->getPositionX(), 480 * s);
            EXPECT_FLOAT_EQ(nodes[1]->getPositionY(), description->getPositionY());
            EXPECT_FLOAT_EQ(nodes[1]->getPositionX(), 200 * s);
            EXPECT_EQ(asLabel(nodes[2])->getString(), "• ");
            EXPECT_FLOAT_EQ(nodes[2]->getPositionY(), description->getPositionY());
            // The cursor ends at the top of the description: the name and bullet beside it add no
            // height of their own.
            EXPECT_FLOAT_EQ(panel->sheetHeight, description->getPositionY());
        } else {
            // The name on a line of its own above, 30 between them.
            ASSERT_EQ(nodes.size(), 2u);
            EXPECT_FLOAT_EQ(description->getPositionX(), 290 * s);
            EXPECT_FLOAT_EQ(nodes[1]->getPositionX(), 150 * s);
            const eng::Label* name = asLabel(nodes[1]);
            EXPECT_NEAR(name->getPositionY() - name->getContentSize().height - description->getPositionY(), 30 * s, 0.01f);
        }
    }
}

TEST_F(HelpPrimitives, ATilesCodeCarriesHowItLies) {
    // Code 0 is a face-down tile, codes up to 80 stand, and those above lie flat with 80 taken
    // off, so 152 shows tile 72 lying.
    const struct {
        int code;
        int shown;
        int state;
    } cases[] = {{0, 0, COVER}, {81, 1, LIE}, {33, 33, STAND}, {152, 72, LIE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        panel->addSparrow(c.code, {10, 20}, false);
        const Sparrow* tile = asTile(panel->sheetNodes.back());
        EXPECT_EQ(tile->code, c.shown);
        EXPECT_EQ(tile->state, c.state);
        EXPECT_EQ(tile->direction, 0);
        EXPECT_EQ(tile->getParent(), panel->scrollView->getContainer());
        EXPECT_FALSE(tile->isTouchEnabled()) << "a drag on a picture scrolls the sheet";
    }
}

TEST_F(HelpPrimitives, LegendRowsLeaveTheCursorWhereItWas) {
    const float step = float(double(s) * 187.2);
    // The cursor differs from the y passed in on purpose, so that the checks below can tell which
    // of the two each node was placed from.
    panel->sheetHeight = 500 * s;
    panel->addTypeInfo(1, {326 * s, 700 * s}, step);
    // Nine captions and nine tiles, each caption directly before its tile, so pair k sits at 2k
    // and 2k + 1.
    ASSERT_EQ(panel->sheetNodes.size(), 18u);
    for (int k = 0; k < 9; ++k) {
        const eng::Label* caption = asLabel(panel->sheetNodes[size_t(2 * k)]);
        const Sparrow* tile = asTile(panel->sheetNodes[size_t(2 * k + 1)]);
        EXPECT_EQ(caption->getString(), std::to_string(k + 1));
        EXPECT_FLOAT_EQ(caption->getPositionX(), 326 * s + float(k) * step);
        EXPECT_FLOAT_EQ(caption->getPositionY(), 500 * s) << "captions ignore at.y";
        EXPECT_EQ(tile->code, 17 + k);
        EXPECT_EQ(tile->state, LIE);
        EXPECT_TRUE(tile->isMid);
        EXPECT_FLOAT_EQ(tile->getPositionY(), 700 * s - 398 * s);
    }
    EXPECT_FLOAT_EQ(panel->sheetHeight, 500 * s);

    eng::Settings::get().setIntegerForKey("language", LANGUAGE_EN);
    panel->sheetNodes.clear();
    panel->addTypeInfo(4, {326 * s, 700 * s}, step);
    ASSERT_EQ(panel->sheetNodes.size(), 16u);
    // Node 8 is the fifth caption and opens the second row, 286 below the first. Its tile drops by
    // the same amount: 700 - 398 - 286 = 16 scaled units.
    EXPECT_EQ(asLabel(panel->sheetNodes[8])->getString(), "Plum");
    EXPECT_FLOAT_EQ(panel->sheetNodes[8]->getPositionY(), 500 * s - 286 * s);
    EXPECT_FLOAT_EQ(panel->sheetNodes[9]->getPositionY(), 700 * s - 398 * s - 286 * s);
    EXPECT_FLOAT_EQ(panel->sheetHeight, 500 * s);

    panel->sheetNodes.clear();
    // A type with no tiles of its own adds no nodes and leaves the cursor alone.
    panel->addTypeInfo(6, {326 * s, 700 * s}, step);
    EXPECT_TRUE(panel->sheetNodes.empty());
    EXPECT_FLOAT_EQ(panel->sheetHeight, 500 * s);
}

// Each flower's caption names the flower its tile shows and stands over it on one line, in both
// layouts.
TEST_F(HelpPrimitives, FlowerCaptionsNameTheirTiles) {
    // Keyed by tile code, so the check follows the picture actually drawn and not the order of
    // placement.
    const std::map<int, std::pair<std::string, std::string>> flowers = {
        {69, {"春", "Spring"}}, {70, {"夏", "Summer"}}, {71, {"秋", "Autumn"}}, {72, {"冬", "Winter"}},
        {65, {"梅", "Plum"}},   {66, {"兰", "Orchid"}}, {67, {"竹", "Bamboo"}}, {68, {"菊", "Chrysanthemum"}},
    };
    for (int language : {LANGUAGE_ZH, LANGUAGE_EN}) {
        SCOPED_TRACE(language);
        eng::Settings::get().setIntegerForKey("language", language);
        panel->sheetNodes.clear();
        panel->addTypeInfo(4, {326 * s, 700 * s}, float(double(s) * 187.2));
        ASSERT_EQ(panel->sheetNodes.size(), 16u);
        // The first caption is short enough to serve as the height of one line. A longer one such
        // as "Chrysanthemum" would come out taller if it wrapped.
        const float lineHeight = asLabel(panel->sheetNodes[0])->getContentSize().height;
        // Each caption is placed just before its tile.
        for (size_t k = 0; k < 16; k += 2) {
            const eng::Label* caption = asLabel(panel->sheetNodes[k]);
            const Sparrow* tile = asTile(panel->sheetNodes[k + 1]);
            // Must stop the test on an unknown code, because at() below would throw.
            ASSERT_EQ(flowers.count(tile->code), 1u) << tile->code;
            const auto& [zh, en] = flowers.at(tile->code);
            EXPECT_EQ(caption->getString(), language == LANGUAGE_ZH ? zh : en) << tile->code;
            // The caption starts left of its tile's position by a fixed distance, 30 in Chinese
            // and 50 in English, where the words are wider.
            EXPECT_NEAR(tile->getPositionX() - caption->getPositionX(), (language == LANGUAGE_ZH ? 30 : 50) * s, 0.01f)
                << caption->getString();
            EXPECT_FLOAT_EQ(caption->getContentSize().height, lineHeight) << caption->getString();
        }
    }
}

}  // namespace
