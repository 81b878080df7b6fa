#pragma once
// The director owns the frame loop's state: the view, the design resolution, the running scene,
// the animation interval, and work handed over from other threads.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "eng/Geometry.h"
#include "eng/Touch.h"

namespace eng {

class Scene;

enum class ResolutionPolicy { ExactFit, NoBorder, ShowAll };

// The window (desktop) or the off-screen frame (headless). Its frame size is fixed at creation.
class View {
public:
    virtual ~View() = default;
    // Made by the back end chosen at start-up; the title names the window.
    static std::unique_ptr<View> create(const std::string& title);
    Size getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    const std::string& getTitle() const { return title_; }

protected:
    View(std::string title, Size frame) : title_(std::move(title)), frameSize_(frame), designSize_(frame) {}

private:
    std::string title_;
    Size frameSize_;
    Size designSize_;
    ResolutionPolicy policy_ = ResolutionPolicy::ExactFit;
};

class Director {
public:
    static Director& get();

    // ---- view ----
    View* getView() const { return view_.get(); }
    void setView(std::unique_ptr<View> view);
    // Size of the design space everything is laid out in (equal to the frame under ExactFit with a
    // design size equal to the frame).
    Size getWinSize() const;
    Size getVisibleSize() const { return getWinSize(); }
    Vec2 getVisibleOrigin() const { return {}; }

    // ---- loop ----
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // Seconds of game time since start-up (advanced by frames).
    double getTotalTime() const { return totalTime_; }
    unsigned long getFrameCount() const { return frames_; }

    // ---- scenes ----
    // runWithScene shows its scene at once (as a replace when one already runs); replace, push
    // and pop take effect at the start of the next frame. The scene leaving gets onExit before
    // the one arriving gets onEnter.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();  // ignored when only one scene is on the stack
    Scene* getRunningScene() const { return running_; }

    // Thread-safe: f runs on the main thread at the start of the next frame.
    void performInMainThread(std::function<void()> f);

    // One frame: a pending scene change, posted work, timers, actions (each in start order),
    // drawing through the installed back end when the frame changed (Node::markFrameChanged),
    // then the autorelease pool is drained. The runtime
    // stops calling it while the animation is stopped.
    void mainLoop(float dt);
    // Hands a touch event (frame coordinates, y up) to the listeners, in design coordinates.
    void dispatchTouch(TouchPhase phase, int id, Vec2 location);
    // Hands a mouse wheel turn to the node under the pointer (frame coordinates, y up). notches.y
    // is positive away from the user (showing what lies above), notches.x to the right.
    void dispatchWheel(Vec2 location, Vec2 notches);

    // Tears down the scene stack, timers and actions (tests and shutdown).
    void reset();

private:
    Director();
    void showNextScene();
    // Frame coordinates (or a distance in them) in design coordinates.
    Vec2 frameToDesign(Vec2 v) const;
    std::unique_ptr<View> view_;
    std::vector<Scene*> scenes_;  // each holds one reference
    Scene* running_ = nullptr;    // holds one reference
    bool sceneChangePending_ = false;
    double animationInterval_ = 1.0 / 60;
    bool displayStats_ = false;
    bool animating_ = true;
    double totalTime_ = 0;
    unsigned long frames_ = 0;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
};

}  // namespace eng
