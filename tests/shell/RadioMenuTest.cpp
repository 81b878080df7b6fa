// The radio menu's touch sequences: the highlight follows the finger, the choice changes only
// when a touch ends on the item last highlighted or away from every item.
#include "shell/ShellFixture.h"

#include <set>
#include <sstream>
#include <vector>

namespace {

class RadioMenuTouch : public ::testing::Test {
protected:
    void SetUp() override {
        scene = eng::Scene::create();
        for (int i = 0; i < 3; ++i) {
            items[i] = eng::MenuItemImage::create("uncheck.png", "check.png",
                                                  [this](eng::Ref* sender) { activated.push_back(
                                                      static_cast<eng::Node*>(sender)->getTag()); });
            items[i]->setTag(i);
            items[i]->setPosition((i - 1) * 300.0f, 0);
        }
        radio = RadioMenu::create({items[0], items[1], items[2]});
        scene->addChild(radio);
        eng::Director::get().runWithScene(scene);
    }

    void choose(int i) {
        radio->setSelectedItem_(items[i]);
        items[i]->selected();
    }
    // "-" is a point away from every item.
    eng::Vec2 at(char target) const {
        if (target == '-') return {100, 100};
        return centreOf(items[target - '0']);
    }
    // Steps such as "B1 M- E-": B began, M moved, E ended, C cancelled, at an item or at "-".
    void play(const std::string& steps) {
        std::istringstream in(steps);
        std::string step;
        while (in >> step) {
            const eng::Vec2 p = at(step[1]);
            switch (step[0]) {
            case 'B': headless.touchBegan(0, p); break;
            case 'M': headless.touchMoved(0, p); break;
            case 'E': headless.touchEnded(0, p); break;
            case 'C': headless.touchCancelled(0, p); break;
            }
        }
    }
    std::set<int> highlighted() const {
        std::set<int> on;
        for (int i = 0; i < 3; ++i)
            if (items[i]->isSelected()) on.insert(i);
        return on;
    }
    int choice() const { return radio->getSelectedItem() ? radio->getSelectedItem()->getTag() : -1; }

    eng::Headless headless{{2208, 1242}, TEST_ASSET_DIR};
    eng::Scene* scene = nullptr;
    eng::MenuItemImage* items[3] = {};
    RadioMenu* radio = nullptr;
    std::vector<int> activated;
};

TEST_F(RadioMenuTouch, Sequences) {
    struct Case {
        const char* name;
        int initial;  // -1: no choice yet
        const char* steps;
        std::vector<int> activated;
        int choice;
        std::set<int> highlighted;
    };
    const Case cases[] = {
        {"tapping the choice runs it again", 0, "B0 E0", {0}, 0, {0}},
        {"tapping another item chooses it", 0, "B1 E1", {1}, 1, {1}},
        {"sliding off every item still chooses", 0, "B1 M- E-", {1}, 1, {1}},
        {"the highlight follows the finger", 0, "B1 M2 E2", {2}, 2, {2}},
        {"and back again", 0, "B1 M2 M1 E1", {1}, 1, {1}},
        {"moving off keeps the last item", 0, "B1 M2 M- E-", {2}, 2, {2}},
        {"an end on an item never moved over", 0, "B1 E2", {}, 0, {0}},
        {"a cancelled touch", 0, "B1 C1", {}, 0, {0}},
        {"a cancelled touch on the choice", 0, "B0 C0", {}, 0, {0}},
        {"a cancelled touch without a choice", -1, "B1 M2 C2", {}, -1, {}},
        {"a press beside the items is refused", 0, "B- E1", {}, 0, {0}},
        {"the first choice", -1, "B2 E2", {2}, 2, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (eng::MenuItemImage* item : items) item->unselected();
        radio->setSelectedItem_(nullptr);
        if (c.initial >= 0) choose(c.initial);
        activated.clear();
        play(c.steps);
        EXPECT_EQ(activated, c.activated);
        EXPECT_EQ(choice(), c.choice);
        EXPECT_EQ(highlighted(), c.highlighted);
        EXPECT_EQ(radio->touchedItem, nullptr);
    }
}

TEST_F(RadioMenuTouch, DuringATouchOnlyTheTouchedItemIsHighlighted) {
    choose(0);
    play("B1");
    EXPECT_EQ(highlighted(), std::set<int>{1});
    play("M2");
    EXPECT_EQ(highlighted(), std::set<int>{2});
    // A second finger is refused while the first is tracked.
    headless.touchBegan(1, at('0'));
    EXPECT_EQ(highlighted(), std::set<int>{2});
    play("E2");
    headless.touchEnded(1, at('0'));
    EXPECT_EQ(activated, std::vector<int>{2});
}

TEST_F(RadioMenuTouch, HiddenOrDisabledMenusAndHiddenAncestorsRefuse) {
    choose(0);
    radio->setVisible(false);
    play("B1 E1");
    radio->setVisible(true);
    radio->setEnabled(false);
    play("B1 E1");
    radio->setEnabled(true);
    scene->setVisible(false);
    play("B1 E1");
    scene->setVisible(true);
    EXPECT_TRUE(activated.empty());
    EXPECT_EQ(highlighted(), std::set<int>{0});
    play("B1 E1");
    EXPECT_EQ(activated, std::vector<int>{1});
}

// A menu taken off the screen mid-touch gets no more events of it: it must not stay stuck
// tracking a touch that is over for it.
TEST_F(RadioMenuTouch, LeavingTheSceneMidTouchDropsTheTouch) {
    choose(0);
    play("B1");
    radio->retain();
    radio->removeFromParent();
    scene->addChild(radio);
    radio->release();
    play("E1");
    EXPECT_EQ(highlighted(), std::set<int>{0});
    play("B2 E2");
    EXPECT_EQ(activated, std::vector<int>{2});
}

TEST_F(RadioMenuTouch, EventsOutsideATrackedTouchAreLoggedAndCarriedOut) {
    choose(0);
    eng::Touch touch;
    touch.location = at('1');
    eng::clearLogJournal();
    radio->onTouchMoved(&touch);
    radio->onTouchEnded(&touch);
    radio->onTouchCancelled(&touch);
    int asserts = 0;
    for (const std::string& line : eng::logJournal()) asserts += line.find("Assert failed:") != std::string::npos;
    EXPECT_EQ(asserts, 3);
    EXPECT_TRUE(eng::logJournalContains("-- invalid state"));
    EXPECT_TRUE(eng::logJournalContains("Classes/shell/RadioMenu.cpp"));
    // The steps ran as usual (the move took item 1, the end chose it), and a real touch after
    // them is tracked afresh.
    EXPECT_EQ(activated, std::vector<int>{1});
    EXPECT_EQ(radio->touchedItem, nullptr);
    play("B2 E2");
    EXPECT_EQ(activated, (std::vector<int>{1, 2}));
}

}  // namespace
