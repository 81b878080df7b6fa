// The discard choice on a real worker thread, as the table runs it: no reference count moves
// off the main thread (the engine's check is on in debug and sanitizer builds), the main
// thread keeps running frames and polls a one-tile slot, and the result is the one the main
// thread would have found.
#include <atomic>
#include <thread>

#include "BrainFixture.h"

namespace {

std::atomic<int> g_violations{0};
void countViolation(const char*) { ++g_violations; }

class BrainThread : public BrainTest {
protected:
    BrainThread() {
        previous_ = eng::setThreadViolationHandler(&countViolation);
        g_violations = 0;
        // The worker reads the prevailing wind from the brain's own copy.
        brain->quanFeng = 53;
    }
    ~BrainThread() override { eng::setThreadViolationHandler(previous_); }

    // Runs the choice on a worker while the main thread steps frames and polls the slot.
    Sparrow* discardOnWorker(CNAI* seatBrain, const Seat& s) {
        std::atomic<Sparrow*> slot{nullptr};
        std::thread worker([&] {
            slot.store(seatBrain->getOutSparrow(s.hand, s.pungs, s.chows, s.kongs, s.drawn), std::memory_order_release);
        });
        Sparrow* out = nullptr;
        while (!(out = slot.load(std::memory_order_acquire))) headless.step(0.1f);
        worker.join();
        return out;
    }

    static std::vector<int> counts(const Seat& s) {
        std::vector<int> n;
        for (const Sparrow* t : s.hand) n.push_back(t->getReferenceCount());
        for (const eng::Ref* r : s.pungs) n.push_back(r->getReferenceCount());
        for (const eng::Ref* r : s.chows) n.push_back(r->getReferenceCount());
        for (const eng::Ref* r : s.kongs) n.push_back(r->getReferenceCount());
        n.push_back(s.drawn->getReferenceCount());
        return n;
    }

private:
    eng::ThreadViolationHandler previous_ = nullptr;
};

TEST_F(BrainThread, DiscardChoiceOnAWorkerTakesNoReference) {
    ASSERT_TRUE(eng::isMainThread());
    Seat s;
    s.hand = hand("23p 7s");
    s.chows = chows("456m");
    s.pungs = pungs("999p");
    s.kongs = kongs("EEEE 1111s");
    s.drawn = tile("8s");
    // A pung decision leaves the pung it considered in the context; the search starts afresh.
    brain->needPeng(hand("99m 1p"), {}, {}, {}, tile("9m"));
    ASSERT_EQ(brain->meldContext.pengList.size(), 1u);
    headless.step();  // the frame's pool lets go of the new tiles and records
    const std::vector<int> before = counts(s);

    Sparrow* out = discardOnWorker(brain, s);

    EXPECT_EQ(g_violations.load(), 0) << "retain, release or autorelease ran on the worker";
    EXPECT_EQ(counts(s), before);
    EXPECT_EQ(out, brain->getOutSparrow(s.hand, s.pungs, s.chows, s.kongs, s.drawn));
    const auto& pengs = brain->meldContext.pengList;
    ASSERT_EQ(pengs.size(), 3u);
    EXPECT_EQ(pengs[1]->first->code, handparse::parseTile("E"));
    EXPECT_EQ(pengs[2]->first->code, handparse::parseTile("1s"));
}

TEST_F(BrainThread, FourSeatsSearchAtOnce) {
    // Each seat's brain is its own: four searches at once share nothing they write.
    std::mt19937 rng(99);
    std::vector<Seat> seats;
    std::vector<CNAI*> brains;
    std::vector<Sparrow*> alone;
    for (int i = 0; i < 4; ++i) {
        seats.push_back(seatOf(i == 0 ? corpus::worstDeal(corpus::worstHands()[0]) : corpus::randomDeal(rng, i)));
        CNAI* b = CNAI::create();
        b->retain();
        b->menFeng = 52 + i;
        b->quanFeng = 53;
        brains.push_back(b);
        alone.push_back(b->getOutSparrow(seats[i].hand, seats[i].pungs, seats[i].chows, seats[i].kongs, seats[i].drawn));
    }
    std::atomic<int> done{0};
    std::vector<Sparrow*> found(4, nullptr);
    std::vector<std::thread> workers;
    for (int i = 0; i < 4; ++i)
        workers.emplace_back([&, i] {
            const Seat& s = seats[i];
            found[i] = brains[i]->getOutSparrow(s.hand, s.pungs, s.chows, s.kongs, s.drawn);
            done.fetch_add(1, std::memory_order_release);
        });
    while (done.load(std::memory_order_acquire) < 4) headless.step(0.1f);
    for (std::thread& w : workers) w.join();
    EXPECT_EQ(found, alone);
    EXPECT_EQ(g_violations.load(), 0);
    for (CNAI* b : brains) b->release();
}

}  // namespace
