/*
 * Keeps the scene stack and drives the frame loop. pushScene, popScene and replaceScene change
 * scenes_ and raise sceneChangePending_; the swap itself, with onExit and onEnter, waits for
 * showNextScene, which mainLoop calls at the start of a frame. The stack holds one reference per
 * entry and running_ holds its own, so a scene taken off the stack lives on until the swap.
 * Touches and wheel turns arrive in frame units and are passed on in design units. posted_ may be
 * filled from other threads, so postedMutex_ guards it.
 */
#include "eng/Director.h"

#include "ActionManager.h"
#include "Scheduler.h"
#include "TouchDispatcher.h"
#include "backend/Backend.h"
#include "eng/Layer.h"
#include "eng/Log.h"
#include "eng/Ref.h"

namespace eng {

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0 || height <= 0) {
        log("eng: design resolution %gx%g ignored", width, height);
        return;
    }
    designSize_ = {width, height};
    policy_ = policy;
}

Director& Director::get() {
    static Director director;
    return director;
}

Director::Director() { markMainThread(); }

void Director::setView(std::unique_ptr<View> view) { view_ = std::move(view); }

Size Director::getWinSize() const { return view_ ? view_->getDesignResolutionSize() : Size{}; }

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    replaceScene(scene);
    showNextScene();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    // Retained before the old top is released, so replacing a scene with itself cannot destroy it.
    scene->retain();
    if (scenes_.empty()) {
        scenes_.push_back(scene);
    } else {
        scenes_.back()->release();
        scenes_.back() = scene;
    }
    sceneChangePending_ = true;
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    scene->retain();
    scenes_.push_back(scene);
    sceneChangePending_ = true;
}

void Director::popScene() {
    if (scenes_.size() <= 1) {
        log("eng: popScene with no scene below");
        return;
    }
    scenes_.back()->release();
    scenes_.pop_back();
    sceneChangePending_ = true;
}

void Director::showNextScene() {
    sceneChangePending_ = false;
    Scene* next = scenes_.empty() ? nullptr : scenes_.back();
    if (next == running_) return;
    Scene* old = running_;
    // running_ is switched before onExit and onEnter run, so both already see the new scene as the
    // running one.
    running_ = next;
    Node::markFrameChanged();
    if (next) next->retain();
    if (old) {
        if (old->isRunning()) old->onExit();
        // A scene that left the stack is done with; a covered one keeps its actions and timers.
        bool stillStacked = false;
        for (Scene* s : scenes_) stillStacked = stillStacked || s == old;
        if (!stillStacked) static_cast<Node*>(old)->cleanup();
        old->release();
    }
    if (next) next->onEnter();
}

void Director::performInMainThread(std::function<void()> f) {
    if (!f) return;
    std::lock_guard<std::mutex> lock(postedMutex_);
    posted_.push_back(std::move(f));
}

void Director::mainLoop(float dt) {
    if (dt < 0) dt = 0;
    if (sceneChangePending_) showNextScene();
    // Swapped out under the lock and run outside it, so a posted function may itself call
    // performInMainThread without deadlock.
    std::vector<std::function<void()>> work;
    {
        std::lock_guard<std::mutex> lock(postedMutex_);
        work.swap(posted_);
    }
    for (auto& f : work) f();  // work posted meanwhile waits for the next frame
    Scheduler::get().update(dt);
    if (ActionManager::get().update(dt)) Node::markFrameChanged();
    // An unchanged frame is neither drawn nor presented: the window keeps showing the last one.
    if (Backend* backend = Backend::current(); backend && running_ && Node::frameChanged_) {
        backend->drawFrame(running_);
        Node::frameChanged_ = false;
    }
    // Drained last: objects autoreleased during this frame stay alive through its callbacks and
    // drawing.
    AutoreleasePool::drain();
    totalTime_ += dt;
    ++frames_;
}

Vec2 Director::frameToDesign(Vec2 v) const {
    if (!view_) return v;
    const Size frame = view_->getFrameSize();
    const Size design = view_->getDesignResolutionSize();
    if (frame.width <= 0 || frame.height <= 0) return v;
    // Each axis scales by itself: with a 1920x1080 frame and a 960x640 design, (960, 540) becomes
    // (480, 320).
    return {v.x * design.width / frame.width, v.y * design.height / frame.height};
}

void Director::dispatchTouch(TouchPhase phase, int id, Vec2 location) {
    Node::markFrameChanged();
    TouchDispatcher::get().dispatch(running_, phase, id, frameToDesign(location));
}

void Director::dispatchWheel(Vec2 location, Vec2 notches) {
    // A notch drags by a tenth of the frame's height, whatever the window's size.
    const float notch = view_ ? view_->getFrameSize().height / 10 : 0;
    // With a frame 720 high, one notch of (0, 1) gives a drag of (0, -72) in frame units.
    const Vec2 drag{-notches.x * notch, -notches.y * notch};
    if (drag == Vec2{}) return;
    Node::markFrameChanged();
    TouchDispatcher::get().wheel(running_, frameToDesign(location), frameToDesign(drag));
}

void Director::reset() {
    TouchDispatcher::get().clear();
    // While a change is pending, running_ may no longer be on the stack, so its own reference is
    // dropped apart from those of scenes_.
    if (running_) {
        if (running_->isRunning()) running_->onExit();
        static_cast<Node*>(running_)->cleanup();
        running_->release();
        running_ = nullptr;
    }
    for (Scene* s : scenes_) {
        static_cast<Node*>(s)->cleanup();
        s->release();
    }
    scenes_.clear();
    sceneChangePending_ = false;
    ActionManager::get().clear();
    Scheduler::get().clear();
    {
        std::lock_guard<std::mutex> lock(postedMutex_);
        posted_.clear();
    }
    AutoreleasePool::drain();
}

}  // namespace eng
