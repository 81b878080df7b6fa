#pragma once
// Timers of all nodes. The clock is the sum of frame times. A timer is due at fixed points
// (scheduled time + delay + interval, then every interval); a frame fires every due point it
// passed, all timers together in time order (ties: scheduling order), so a long frame gives
// one call per elapsed interval. An interval of 0 fires once per frame. Timers scheduled while
// timers fire wait for the next frame. Paused timers do not age.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "eng/Node.h"

namespace eng {

class Scheduler {
public:
    static Scheduler& get();

    void schedule(Node* target, const std::string& key, TimerCallback cb, float interval, unsigned repeat,
                  float delay);
    void unschedule(const Node* target, const std::string& key);
    void unscheduleAll(const Node* target);
    bool isScheduled(const Node* target, const std::string& key) const;
    void update(float dt);
    void clear();

private:
    struct Timer {
        Node* target;
        std::string key;
        TimerCallback callback;
        double interval;
        uint64_t callsLeft;  // kForever: until unscheduled
        double due;
        double lastCall;
        uint64_t order;
        uint64_t addedInFrame;
        uint64_t firedInFrame;
        bool alive;
    };
    static constexpr uint64_t kForever = ~uint64_t{0};

    Timer* find(const Node* target, const std::string& key) const;
    std::shared_ptr<Timer> nextDue() const;
    void compact();

    std::vector<std::shared_ptr<Timer>> timers_;
    double now_ = 0;
    uint64_t frame_ = 0;
    uint64_t nextOrder_ = 0;
    int busy_ = 0;
};

}  // namespace eng
