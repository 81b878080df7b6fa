/*
 * Checks how the director applies scene changes, runs posted work and keeps its frame counters.
 * Replace, push, pop and posted work are only queued by the call and take effect inside a later
 * mainLoop, so the tests call frame() between a request and its result. Scenes and nodes that are
 * inspected after they may have left the stack are retained first and released at the end.
 */
#include <atomic>
#include <thread>

#include "EngineFixture.h"

using namespace eng;

namespace {

class EngineDirectorTest : public enginetest::EngineTest {};

// Records onEnter/onExit into a journal.
struct TracedScene : Scene {
    // Not owned. It must be set before the scene enters and outlive its last exit, since both
    // callbacks write through it without a check.
    std::vector<std::string>* journal = nullptr;
    std::string name;
    void onEnter() override {
        Scene::onEnter();
        journal->push_back(name + ":enter");
    }
    // Mirrors onEnter: the entry is written before the base class leaves, so both entries fall
    // while the base part is entered.
    void onExit() override {
        journal->push_back(name + ":exit");
        Scene::onExit();
    }
};

TEST_F(EngineDirectorTest, SceneChangesTakeEffectAtTheNextFrameExitBeforeEnter) {
    std::vector<std::string> journal;
    auto make = [&](const char* name) {
        auto* s = createAndInit<TracedScene>();
        s->journal = &journal;
        s->name = name;
        return s;
    };
    Director& d = Director::get();
    TracedScene* menu = make("menu");
    // Keeps the outgoing scene readable for the isRunning check once the director lets go of it.
    scene->retain();
    d.replaceScene(menu);
    EXPECT_EQ(d.getRunningScene(), scene);
    frame();
    EXPECT_EQ(d.getRunningScene(), menu);
    EXPECT_FALSE(scene->isRunning());
    scene->release();

    TracedScene* shop = make("shop");
    menu->retain();
    d.pushScene(shop);
    frame();
    EXPECT_TRUE(shop->isRunning());
    EXPECT_FALSE(menu->isRunning());
    d.popScene();
    frame();
    EXPECT_EQ(d.getRunningScene(), menu);
    d.popScene();  // the last scene stays
    frame();
    EXPECT_EQ(d.getRunningScene(), menu);
    // menu enters twice because the push made it exit and the pop brought it back. The refused
    // last pop leaves no entry.
    EXPECT_EQ(journal, (std::vector<std::string>{"menu:enter", "menu:exit", "shop:enter", "shop:exit",
                                                 "menu:enter"}));
    menu->release();
    d.reset();  // while the journal still exists
}

TEST_F(EngineDirectorTest, AReplacedSceneIsCleanedUpAndACoveredOneKeepsItsTimers) {
    Director& d = Director::get();
    int covered = 0;
    Node* n = addNode();
    // An interval of 0 means a call on every frame, so the counter equals the frames in which the
    // timer was alive.
    n->schedule("t", [&](float) { ++covered; }, 0);
    d.pushScene(Scene::create());
    frames(3, 0.1f);
    EXPECT_EQ(covered, 3);
    // Holding the scene also holds n, which is still queried after the scene has left the stack.
    scene->retain();
    d.replaceScene(Scene::create());  // replaces the top, the covered scene stays below
    frame();
    EXPECT_EQ(covered, 4);
    d.popScene();
    frame();
    d.replaceScene(Scene::create());  // now the first scene leaves the stack
    frame();
    // The baseline is taken after the frame that makes the change, so the test does not depend on
    // whether the timer still ticks within that frame.
    const int atReplace = covered;
    frames(3, 0.1f);
    EXPECT_EQ(covered, atReplace);
    EXPECT_FALSE(n->isScheduled("t"));
    scene->release();
}

TEST_F(EngineDirectorTest, WorkPostedFromOtherThreadsRunsOnTheMainThreadAtTheNextFrame) {
    Director& d = Director::get();
    // Atomic because the workers write it. The counters below are plain ints, as only posted work
    // touches them, and that must run on the main thread.
    std::atomic<int> posted{0};
    int ran = 0, offMain = 0, late = 0;
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w)
        workers.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                d.performInMainThread([&] {
                    ++ran;
                    if (!isMainThread()) ++offMain;
                });
                // Counted after the post, so once posted reaches 800 every job is already queued,
                // though some may still be waiting to run.
                ++posted;
            }
        });
    while (posted < 800) frame();
    for (auto& t : workers) t.join();
    d.performInMainThread([&] { d.performInMainThread([&] { ++late; }); });
    // Runs any worker jobs still queued as well as the outer job, which posts the inner one.
    frame();
    EXPECT_EQ(ran, 800);
    EXPECT_EQ(offMain, 0);
    EXPECT_EQ(late, 0);  // posted while posted work ran: next frame
    frame();
    EXPECT_EQ(late, 1);
}

TEST_F(EngineDirectorTest, TheFrameLoopAdvancesTheClockAndDrainsThePool) {
    Director& d = Director::get();
    const double t0 = d.getTotalTime();
    const unsigned long f0 = d.getFrameCount();
    // Deliberately unowned: only the autorelease pool holds this node, and the next frame must
    // free it.
    Node::create();
    EXPECT_GT(AutoreleasePool::size(), 0u);
    frame(0.25f);
    EXPECT_EQ(AutoreleasePool::size(), 0u);
    EXPECT_DOUBLE_EQ(d.getTotalTime() - t0, 0.25);
    EXPECT_EQ(d.getFrameCount() - f0, 1u);
    EXPECT_EQ(d.getWinSize(), Size(960, 640));
}

}  // namespace
