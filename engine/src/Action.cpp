/*
 * Turns the actions built by the act functions into changes of a node, frame by frame. An action
 * is started on a target and then stepped with the frame time until isDone; leftover then tells
 * how much of the last step it did not use. Interval hands its subclasses the elapsed fraction,
 * Instant fires once, and the composites drive their children through the same calls, passing
 * leftover time on so that a chain does not drift. A null target_ marks a stopped action, and
 * composites check it after each child step because a callback may have stopped them.
 */
#include "eng/Action.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "eng/Node.h"

namespace eng {

Action::~Action() = default;

void Action::startWithTarget(Node* target) { target_ = target; }

void Action::stop() { target_ = nullptr; }

namespace {

// Frame times are floats; an end this close counts as reached.
constexpr double kTolerance = 1e-6;

// The new action belongs to the autorelease pool, so whoever wants to keep it past the next drain
// must retain it, as Composite and ActionManager::add do.
template <class T, class... Args>
T* make(Args&&... args) {
    T* action = new T(std::forward<Args>(args)...);
    action->autorelease();
    return action;
}

// An action spread over its duration: update(t) with t running from 0 to 1.
class Interval : public Action {
public:
    // A negative duration becomes 0, which completes in the first step.
    explicit Interval(float duration) : Action(std::max(0.0f, duration)) {}
    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        elapsed_ = 0;
        done_ = false;
    }
    // Adds the frame time and passes on the elapsed fraction. An action of 0.5 s stepped three
    // times by 0.2 updates with 0.4, 0.8 and then exactly 1, and leaves 0.1 over.
    void step(float dt) override {
        if (done_) return;
        elapsed_ += dt;
        done_ = elapsed_ >= duration_ - kTolerance;
        // The closing update gets exactly 1, so the node is not left just short of its end, and a
        // zero duration never reaches the division.
        update(done_ || duration_ <= 0 ? 1.0f : static_cast<float>(elapsed_ / duration_));
    }
    bool isDone() const override { return done_; }
    // The tolerance can end an action slightly before its duration; the max turns that tiny
    // negative rest into 0.
    float leftover() const override { return done_ ? static_cast<float>(std::max(0.0, elapsed_ - duration_)) : 0; }

protected:
    virtual void update(float t) = 0;

private:
    double elapsed_ = 0;
    bool done_ = false;
};

// Happens in one step; the whole step is left over.
class Instant : public Action {
public:
    Instant() : Action(0) {}
    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        done_ = false;
        leftover_ = 0;
    }
    void step(float dt) override {
        if (done_) return;
        // Both results are set before execute, so a callback that gets back to this action finds
        // it done and cannot fire it twice.
        done_ = true;
        leftover_ = dt;
        execute();
    }
    bool isDone() const override { return done_; }
    float leftover() const override { return leftover_; }

protected:
    virtual void execute() = 0;

private:
    bool done_ = false;
    float leftover_ = 0;
};

Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
float lerp(float a, float b, float t) { return a + (b - a) * t; }

class MoveTo : public Interval {
public:
    MoveTo(float d, Vec2 to) : Interval(d), to_(to) {}
    Action* clone() const override { return make<MoveTo>(duration_, to_); }
    void startWithTarget(Node* t) override {
        Interval::startWithTarget(t);
        // The start is read when the action starts, not when it is created, so a move inside a
        // sequence begins where the earlier steps left the node.
        from_ = t->getPosition();
    }

protected:
    void update(float t) override { target_->setPosition(lerp(from_, to_, t)); }

private:
    Vec2 to_, from_;
};

class MoveBy : public Interval {
public:
    MoveBy(float d, Vec2 delta) : Interval(d), delta_(delta) {}
    Action* clone() const override { return make<MoveBy>(duration_, delta_); }
    void startWithTarget(Node* t) override {
        Interval::startWithTarget(t);
        from_ = t->getPosition();
    }

protected:
    // The position is computed from the start and not added to the current one, so two moves
    // running on one node overwrite each other and the one stepped last wins.
    void update(float t) override { target_->setPosition(from_ + delta_ * t); }

private:
    Vec2 delta_, from_;
};

// Scales to (x, y), or by that factor when relative.
class Scale : public Interval {
public:
    Scale(float d, float x, float y, bool relative) : Interval(d), x_(x), y_(y), relative_(relative) {}
    Action* clone() const override { return make<Scale>(duration_, x_, y_, relative_); }
    void startWithTarget(Node* t) override {
        Interval::startWithTarget(t);
        fromX_ = t->getScaleX();
        fromY_ = t->getScaleY();
        // The relative factor is resolved once at the start. For a node at scale 2, a factor of
        // 1.5 heads for 3 when relative and for 1.5 otherwise.
        toX_ = relative_ ? fromX_ * x_ : x_;
        toY_ = relative_ ? fromY_ * y_ : y_;
    }

protected:
    void update(float t) override { target_->setScale(lerp(fromX_, toX_, t), lerp(fromY_, toY_, t)); }

private:
    float x_, y_;
    bool relative_;
    float fromX_ = 1, fromY_ = 1, toX_ = 1, toY_ = 1;
};

class FadeTo : public Interval {
public:
    FadeTo(float d, uint8_t to) : Interval(d), to_(to) {}
    Action* clone() const override { return make<FadeTo>(duration_, to_); }
    void startWithTarget(Node* t) override {
        Interval::startWithTarget(t);
        from_ = t->getOpacity();
    }

protected:
    void update(float t) override {
        // Rounds instead of cutting off: halfway from 255 to 0 the value 127.5 becomes 128.
        target_->setOpacity(static_cast<uint8_t>(std::lround(lerp(float(from_), float(to_), t))));
    }

private:
    uint8_t to_, from_ = 255;
};

// Rotates by an angle, or to an angle along the shorter way round.
class Rotate : public Interval {
public:
    Rotate(float d, float degrees, bool absolute) : Interval(d), degrees_(degrees), absolute_(absolute) {}
    Action* clone() const override { return make<Rotate>(duration_, degrees_, absolute_); }
    void startWithTarget(Node* t) override {
        Interval::startWithTarget(t);
        from_ = t->getRotation();
        by_ = degrees_;
        if (absolute_) {
            // fmod keeps the sign, so the difference lies between -360 and 360 and one correction
            // is enough. From 350 to 10 it is -340, which becomes 20; the rotation then ends at
            // 370, the same direction as 10. A difference of exactly 180 either way stays as it
            // is.
            by_ = std::fmod(degrees_ - from_, 360.0f);
            if (by_ > 180) by_ -= 360;
            if (by_ < -180) by_ += 360;
        }
    }

protected:
    void update(float t) override { target_->setRotation(from_ + by_ * t); }

private:
    float degrees_;
    bool absolute_;
    float from_ = 0, by_ = 0;
};

// Only lets time pass. Its leftover lets the next step of a sequence start part way through the
// same frame.
class Delay : public Interval {
public:
    using Interval::Interval;
    Action* clone() const override { return make<Delay>(duration_); }

protected:
    void update(float) override {}
};

class SetVisible : public Instant {
public:
    explicit SetVisible(bool v) : visible_(v) {}
    Action* clone() const override { return make<SetVisible>(visible_); }

protected:
    void execute() override { target_->setVisible(visible_); }

private:
    bool visible_;
};

class RemoveSelf : public Instant {
public:
    Action* clone() const override { return make<RemoveSelf>(); }

protected:
    // Removing the node can stop the action this one belongs to, which composites notice after the
    // step. ActionManager::update holds a reference on the node, so it outlives this call.
    void execute() override { target_->removeFromParentAndCleanup(true); }
};

class Call : public Instant {
public:
    explicit Call(std::function<void()> f) : f_(std::move(f)) {}
    // The function object is copied with what it captured by value; anything captured by pointer
    // or reference is shared between the clones.
    Action* clone() const override { return make<Call>(f_); }

protected:
    void execute() override {
        // An empty function makes the action do nothing, where calling it would throw. The
        // function lives in this object, so the caller of step must keep the action alive until it
        // returns.
        if (f_) f_();
    }

private:
    std::function<void()> f_;
};

class CallN : public Instant {
public:
    explicit CallN(std::function<void(Node*)> f) : f_(std::move(f)) {}
    Action* clone() const override { return make<CallN>(f_); }

protected:
    void execute() override {
        if (f_) f_(target_);
    }

private:
    std::function<void(Node*)> f_;
};

// Holds one reference on each child action.
class Composite : public Action {
public:
    ~Composite() override {
        for (Action* a : children_) a->release();
    }
    bool isDone() const override { return done_; }
    float leftover() const override { return leftover_; }

protected:
    Composite(float duration, std::vector<Action*> children) : Action(duration), children_(std::move(children)) {
        // Children fresh from make are owned by the pool alone; this reference keeps them past the
        // next drain. The list must hold no nulls, which withoutNulls and the null checks in act
        // ensure.
        for (Action* a : children_) a->retain();
    }
    // Each child is cloned because running state such as elapsed time and target sits in the
    // action itself, so two composites cannot share one. The clones carry no progress over.
    std::vector<Action*> clonedChildren() const {
        std::vector<Action*> out;
        for (const Action* a : children_) out.push_back(a->clone());
        return out;
    }
    // A callback inside a child stopped the whole action (it detached from its target).
    bool stoppedFromInside() const { return target_ == nullptr; }

    std::vector<Action*> children_;
    bool done_ = false;
    float leftover_ = 0;
};

// Lets callers pass null for an optional step. If nothing remains, the composite finishes in its
// first step with the whole time left over.
std::vector<Action*> withoutNulls(const std::vector<Action*>& in) {
    std::vector<Action*> out;
    for (Action* a : in)
        if (a) out.push_back(a);
    return out;
}

class Sequence : public Composite {
public:
    explicit Sequence(const std::vector<Action*>& steps) : Composite(total(steps), steps) {}
    Action* clone() const override { return make<Sequence>(clonedChildren()); }
    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        done_ = false;
        leftover_ = 0;
        index_ = 0;
        if (!children_.empty()) children_[0]->startWithTarget(target);
    }
    // Runs as many children as the time allows. With a delay of 0.1 s before a move of 0.5 s, a
    // step of 0.3 ends the delay, carries 0.2 over and brings the move to 40% in the same frame.
    void step(float dt) override {
        if (done_) return;
        float remaining = dt;
        while (index_ < children_.size()) {
            Action* current = children_[index_];
            current->step(remaining);
            // stop has already dealt with the current child here; going on would start the next
            // one on a null target.
            if (stoppedFromInside()) return;
            if (!current->isDone()) return;
            remaining = current->leftover();
            current->stop();
            // Started only now, so that the child reads the node's state after the previous one
            // has ended.
            if (++index_ < children_.size()) children_[index_]->startWithTarget(target_);
        }
        done_ = true;
        leftover_ = remaining;
    }
    void stop() override {
        // At most one child is running: earlier ones were stopped in step and later ones have not
        // started.
        if (!done_ && index_ < children_.size()) children_[index_]->stop();
        Action::stop();
    }

private:
    // A child that repeats forever makes the sum infinite.
    static float total(const std::vector<Action*>& steps) {
        float sum = 0;
        for (const Action* a : steps) sum += a->getDuration();
        return sum;
    }
    size_t index_ = 0;
};

class Spawn : public Composite {
public:
    explicit Spawn(const std::vector<Action*>& parts) : Composite(longest(parts), parts) {}
    Action* clone() const override { return make<Spawn>(clonedChildren()); }
    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        done_ = false;
        leftover_ = 0;
        for (Action* a : children_) a->startWithTarget(target);
    }
    void step(float dt) override {
        if (done_) return;
        bool all = true;
        float left = dt;
        for (Action* a : children_) {
            // isDone stays true after stop, so a child that finished in an earlier frame is
            // neither stepped nor counted again.
            if (a->isDone()) continue;
            a->step(dt);
            if (stoppedFromInside()) return;
            if (a->isDone()) {
                // The child that finishes last has the least time left. With parts of 0.1 s and
                // 0.2 s and a step of 0.3, the leftovers are 0.2 and 0.1, and the spawn reports
                // 0.1.
                left = std::min(left, a->leftover());
                a->stop();
            } else {
                all = false;
            }
        }
        if (all) {
            done_ = true;
            leftover_ = left;
        }
    }
    void stop() override {
        // Finished children have lost their target in step already and are not stopped a second
        // time.
        for (Action* a : children_)
            if (a->getTarget()) a->stop();
        Action::stop();
    }

private:
    static float longest(const std::vector<Action*>& parts) {
        float m = 0;
        for (const Action* a : parts) m = std::max(m, a->getDuration());
        return m;
    }
};

// times == 0 repeats forever. A zero-length body runs once per step when repeated forever, and
// all its rounds in the first step otherwise.
class Repeat : public Composite {
public:
    // The body must not be null, since its duration is read here; repeat and repeatForever check
    // it first.
    Repeat(Action* body, unsigned times)
        : Composite(times ? body->getDuration() * float(times) : std::numeric_limits<float>::infinity(), {body}),
          times_(times) {}
    Action* clone() const override { return make<Repeat>(children_[0]->clone(), times_); }
    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        done_ = false;
        leftover_ = 0;
        rounds_ = 0;
        children_[0]->startWithTarget(target);
    }
    // Several rounds can fit in one step. A body of 0.2 s repeated three times and stepped by 0.5
    // completes two rounds and takes the third to its middle.
    void step(float dt) override {
        if (done_) return;
        Action* body = children_[0];
        float remaining = dt;
        for (;;) {
            body->step(remaining);
            if (stoppedFromInside() || !body->isDone()) return;
            remaining = body->leftover();
            body->stop();
            if (times_ && ++rounds_ >= times_) {
                done_ = true;
                leftover_ = remaining;
                return;
            }
            body->startWithTarget(target_);
            // Without this return a zero-length body would use up no time and loop without end.
            // The body is restarted first, so the next frame finds it ready to step.
            if (!times_ && (body->getDuration() <= 0 || remaining <= 0)) return;
        }
    }
    void stop() override {
        if (!done_ && children_[0]->getTarget()) children_[0]->stop();
        Action::stop();
    }

private:
    unsigned times_;
    unsigned rounds_ = 0;
};

}  // namespace

namespace act {
Action* moveTo(float duration, Vec2 position) { return make<MoveTo>(duration, position); }
Action* moveBy(float duration, Vec2 delta) { return make<MoveBy>(duration, delta); }
Action* scaleTo(float duration, float scale) { return make<Scale>(duration, scale, scale, false); }
Action* scaleTo(float duration, float scaleX, float scaleY) { return make<Scale>(duration, scaleX, scaleY, false); }
Action* scaleBy(float duration, float scale) { return make<Scale>(duration, scale, scale, true); }
// Fades from the opacity the node has at the start, so one already at 255 shows no change.
Action* fadeIn(float duration) { return make<FadeTo>(duration, uint8_t{255}); }
Action* fadeOut(float duration) { return make<FadeTo>(duration, uint8_t{0}); }
Action* fadeTo(float duration, uint8_t opacity) { return make<FadeTo>(duration, opacity); }
Action* rotateBy(float duration, float degreesClockwise) { return make<Rotate>(duration, degreesClockwise, false); }
Action* rotateTo(float duration, float degreesClockwise) { return make<Rotate>(duration, degreesClockwise, true); }
Action* delay(float duration) { return make<Delay>(duration); }
Action* show() { return make<SetVisible>(true); }
Action* hide() { return make<SetVisible>(false); }
Action* removeSelf() { return make<RemoveSelf>(); }
Action* call(std::function<void()> f) { return make<Call>(std::move(f)); }
Action* callN(std::function<void(Node*)> f) { return make<CallN>(std::move(f)); }
Action* sequence(std::initializer_list<Action*> steps) { return sequence(std::vector<Action*>(steps)); }
Action* sequence(const std::vector<Action*>& steps) { return make<Sequence>(withoutNulls(steps)); }
Action* spawn(std::initializer_list<Action*> parts) { return spawn(std::vector<Action*>(parts)); }
Action* spawn(const std::vector<Action*>& parts) { return make<Spawn>(withoutNulls(parts)); }
// A null body gives null, which sequence and spawn then drop from their lists.
Action* repeatForever(Action* body) { return body ? make<Repeat>(body, 0u) : nullptr; }
Action* repeat(Action* body, unsigned times) {
    if (!body) return nullptr;
    // Repeat takes 0 as forever, so zero rounds become an empty sequence instead.
    return times ? make<Repeat>(body, times) : sequence({});
}
}  // namespace act

}  // namespace eng
