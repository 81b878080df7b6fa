/*
 * Keeps the timers of all nodes in one list and fires the due ones from update, earliest first.
 * Unscheduling marks a timer dead, and compact drops the dead ones once no update is firing, so
 * callbacks may change the list freely. Targets are raw pointers, so a node must unschedule itself
 * before it dies, as its destructor does.
 */
#include "Scheduler.h"

#include <algorithm>

namespace eng {
namespace {
// Frame times are floats; a due point this close to the frame's end counts as reached.
constexpr double kTolerance = 1e-6;
}  // namespace

Scheduler& Scheduler::get() {
    static Scheduler scheduler;
    return scheduler;
}

Scheduler::Timer* Scheduler::find(const Node* target, const std::string& key) const {
    for (const auto& t : timers_)
        if (t->alive && t->target == target && t->key == key) return t.get();
    return nullptr;
}

void Scheduler::schedule(Node* target, const std::string& key, TimerCallback cb, float interval, unsigned repeat,
                         float delay) {
    // A live key keeps its callback, due time and remaining calls; only the interval changes, and
    // it takes effect after the next call.
    if (Timer* existing = find(target, key)) {
        existing->interval = std::max(0.0f, interval);
        return;
    }
    auto t = std::make_shared<Timer>();
    t->target = target;
    t->key = key;
    t->callback = std::move(cb);
    t->interval = std::max(0.0f, interval);
    // Repeat counts the calls after the first, so 2 gives 3 calls. The sum is formed in 64 bits
    // and cannot wrap.
    t->callsLeft = repeat == kRepeatForever ? kForever : uint64_t{repeat} + 1;
    t->due = now_ + std::max(0.0f, delay) + t->interval;
    t->lastCall = now_;
    t->order = nextOrder_++;
    t->addedInFrame = frame_;
    t->firedInFrame = 0;
    t->alive = true;
    timers_.push_back(std::move(t));
}

void Scheduler::unschedule(const Node* target, const std::string& key) {
    if (Timer* t = find(target, key)) t->alive = false;
    compact();
}

void Scheduler::unscheduleAll(const Node* target) {
    for (auto& t : timers_)
        if (t->target == target) t->alive = false;
    compact();
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const { return find(target, key) != nullptr; }

void Scheduler::compact() {
    // An update is firing; it compacts when it ends.
    if (busy_) return;
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const auto& t) { return !t->alive; }),
                  timers_.end());
}

// Searches the whole list anew for each call, so whatever the last callback paused, ended or added
// is taken into account.
std::shared_ptr<Scheduler::Timer> Scheduler::nextDue() const {
    std::shared_ptr<Timer> best;
    for (const auto& t : timers_) {
        if (!t->alive || t->addedInFrame == frame_ || t->target->areTimersPaused()) continue;
        if (t->due > now_ + kTolerance) continue;
        // After firing, such a timer is due at now_ again; without this test update would never
        // finish.
        if (t->interval <= 0 && t->firedInFrame == frame_) continue;
        if (!best || t->due < best->due || (t->due == best->due && t->order < best->order)) best = t;
    }
    return best;
}

void Scheduler::update(float dt) {
    ++frame_;
    now_ += dt;
    for (auto& t : timers_)
        if (t->alive && t->target->areTimersPaused()) {
            // Both times move along, so a pause neither brings the next call nearer nor shows up
            // in its elapsed time.
            t->due += dt;
            t->lastCall += dt;
        }
    ++busy_;
    // Each call holds its timer, so unscheduling it from inside the callback is safe.
    while (std::shared_ptr<Timer> t = nextDue()) {
        const bool everyFrame = t->interval <= 0;
        // With interval 0.5 and a first frame of 1.2, calls run for 0.5 and 1.0 with 0.5 elapsed
        // each, and the next is due at 1.5.
        const double callTime = everyFrame ? now_ : t->due;
        const float elapsed = static_cast<float>(callTime - t->lastCall);
        t->lastCall = callTime;
        t->firedInFrame = frame_;
        if (t->callsLeft != kForever) --t->callsLeft;
        // A finished timer is gone before its last call, so the callback may schedule the key anew.
        if (t->callsLeft == 0) t->alive = false;
        // Counting on from the due point, not from now_, keeps late frames from adding up to a
        // drift.
        t->due = everyFrame ? now_ : t->due + t->interval;
        Node* target = t->target;
        // The callback may drop the last other reference to its node.
        target->retain();
        t->callback(elapsed);
        target->release();
    }
    --busy_;
    compact();
}

void Scheduler::clear() {
    for (auto& t : timers_) t->alive = false;
    compact();
}

}  // namespace eng
