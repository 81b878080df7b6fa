/*
 * Checks when reference-counted objects die, through the autorelease pool, explicit retains and
 * RefVector. Counted keeps a static tally of live instances, zeroed before each fixture test, so
 * the tally shows whether a drain or release really destroyed something. createAndInit returns an
 * object whose single reference belongs to the pool, so a test that needs it after a drain must
 * hold its own.
 */
#include <atomic>
#include <thread>

#include "EngineFixture.h"

using namespace eng;

namespace {

// Counts live instances so tests can see exactly when objects die.
struct Counted : Ref {
    static int alive;
    Counted() { ++alive; }
    ~Counted() override { --alive; }
    bool init(bool ok = true) { return ok; }
};
int Counted::alive = 0;

class EngineRefTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Counted::alive = 0;
    }
};

TEST_F(EngineRefTest, AutoreleasedObjectsLiveUntilTheEndOfTheFrame) {
    Counted* a = createAndInit<Counted>();
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(AutoreleasePool::contains(a));
    EXPECT_EQ(a->getReferenceCount(), 1);
    Counted* kept = createAndInit<Counted>();
    // The count is now 2, the pool's and the test's; the drain takes back one, so kept survives
    // while a dies.
    kept->retain();
    EXPECT_EQ(Counted::alive, 2);

    frame();  // the frame's end drains the pool
    EXPECT_EQ(Counted::alive, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1);
    EXPECT_FALSE(AutoreleasePool::contains(kept));
    kept->release();
    EXPECT_EQ(Counted::alive, 0);

    createAndInit<Counted>();
    AutoreleasePool::drain();
    EXPECT_EQ(Counted::alive, 0);
    EXPECT_EQ(AutoreleasePool::size(), 0u);
}

TEST_F(EngineRefTest, FailedInitDeletesAndReturnsNull) {
    const size_t pooled = AutoreleasePool::size();
    EXPECT_EQ(createAndInit<Counted>(false), nullptr);
    EXPECT_EQ(Counted::alive, 0);
    EXPECT_EQ(AutoreleasePool::size(), pooled);
}

TEST_F(EngineRefTest, RefVectorHoldsOneReferencePerEntryAndCopiesRetainAgain) {
    Counted* a = createAndInit<Counted>();
    Counted* b = createAndInit<Counted>();
    {
        RefVector<Counted> v;
        v.pushBack(a);
        v.pushBack(b);
        v.insert(0, b);
        // One reference from the pool and one for each of b's two entries; copying v adds two
        // more.
        EXPECT_EQ(b->getReferenceCount(), 3);
        RefVector<Counted> copy = v;
        EXPECT_EQ(b->getReferenceCount(), 5);
        copy.replace(0, a);
        EXPECT_EQ(a->getReferenceCount(), 4);
        // copy is now a, a, b. So a has 1 from the pool, 1 from v and 2 from copy; b has 1, 2 and
        // 1.
        EXPECT_EQ(b->getReferenceCount(), 4);
        EXPECT_TRUE(v.eraseObject(b));  // the first entry that is b
        EXPECT_EQ(v.indexOf(b), 1);
        AutoreleasePool::drain();
        EXPECT_EQ(Counted::alive, 2);  // the vectors keep them
        copy = v;                      // self-consistent reassignment
        EXPECT_EQ(a->getReferenceCount(), 2);
        EXPECT_EQ(b->getReferenceCount(), 2);
    }
    EXPECT_EQ(Counted::alive, 0);
}

#ifdef ENG_CHECK_MAIN_THREAD
std::atomic<int> g_violations{0};
void countViolation(const char*) { ++g_violations; }

TEST_F(EngineRefTest, CountsTouchedOffTheMainThreadTripTheCheck) {
    g_violations = 0;
    const ThreadViolationHandler previous = setThreadViolationHandler(&countViolation);
    Counted* obj = createAndInit<Counted>();
    obj->retain();
    std::thread worker([&] {
        obj->retain();
        obj->release();
        obj->autorelease();
    });
    // Joined before the old handler returns, so the worker's three calls all reach countViolation.
    worker.join();
    setThreadViolationHandler(previous);
    EXPECT_EQ(g_violations.load(), 3);
    // The worker's autorelease still reached the pool; undo it so counts stay balanced.
    AutoreleasePool::drain();
    EXPECT_EQ(Counted::alive, 0);
}

TEST(EngineRefDeathTest, DefaultHandlerAborts) {
    // The threadsafe style re-executes the test binary for the child instead of relying on a bare
    // fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            Counted c;
            std::thread([&] { c.retain(); }).join();
        },
        "retain called off the main thread");
}
#endif

}  // namespace
