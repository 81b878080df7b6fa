#pragma once
// Timed actions run on a node. Every factory returns an autoreleased action; runAction retains it.
// Rules: an action's clock starts when it is run, and its first step (the next frame) already
// counts that frame's time. A zero-length step ends in the frame's first step without dividing by
// zero, so instant steps at the head of a sequence all take effect in that step; time left over
// when a step ends carries into the next one. A sequence survives its own callback stopping all
// of the node's actions (nothing after that callback runs); completions within one frame happen
// in start order, across nodes too. Actions run whether or not the node is on screen.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "eng/Geometry.h"
#include "eng/Ref.h"

namespace eng {

class Node;

class Action : public Ref {
public:
    ~Action() override;
    // A fresh, unstarted copy (same parameters, same children).
    virtual Action* clone() const = 0;
    // Called once when the action starts on target.
    virtual void startWithTarget(Node* target);
    // Advances by dt seconds.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    // Seconds of the last step that lay beyond the end (0 while running).
    virtual float leftover() const { return 0; }
    // Called once when the action ends or is stopped; detaches it from its target.
    virtual void stop();
    float getDuration() const { return duration_; }
    Node* getTarget() const { return target_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

protected:
    explicit Action(float duration) : duration_(duration) {}
    Node* target_ = nullptr;  // not retained: the node owns its running actions
    float duration_ = 0;
    int tag_ = -1;
};

// Factories. Durations are seconds.
namespace act {
Action* moveTo(float duration, Vec2 position);
Action* moveBy(float duration, Vec2 delta);
Action* scaleTo(float duration, float scale);
Action* scaleTo(float duration, float scaleX, float scaleY);
Action* scaleBy(float duration, float scale);
Action* fadeIn(float duration);
Action* fadeOut(float duration);
Action* fadeTo(float duration, uint8_t opacity);
Action* rotateBy(float duration, float degreesClockwise);
Action* rotateTo(float duration, float degreesClockwise);
Action* delay(float duration);
Action* show();
Action* hide();
Action* removeSelf();
// Calls f once.
Action* call(std::function<void()> f);
// Calls f once with the node the action runs on.
Action* callN(std::function<void(Node*)> f);
Action* sequence(std::initializer_list<Action*> steps);
Action* sequence(const std::vector<Action*>& steps);
// Runs all at once; ends with the longest.
Action* spawn(std::initializer_list<Action*> parts);
Action* spawn(const std::vector<Action*>& parts);
Action* repeatForever(Action* body);
Action* repeat(Action* body, unsigned times);
}  // namespace act

}  // namespace eng
