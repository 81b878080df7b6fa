#pragma once
// A director with a 960x640 view and a running scene, no back end (nothing is drawn), and a
// clean slate of scenes, timers, actions and touches before and after every test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "eng/Engine.h"

namespace enginetest {

class TestView : public eng::View {
public:
    explicit TestView(eng::Size frame) : View("test", frame) {}
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Director::get().reset();
        eng::Director::get().setView(std::make_unique<TestView>(eng::Size{960, 640}));
        scene = eng::Scene::create();
        eng::Director::get().runWithScene(scene);
    }
    void TearDown() override {
        eng::Director::get().reset();
        eng::AutoreleasePool::drain();
    }
    static void frame(float dt = 1.0f / 60) { eng::Director::get().mainLoop(dt); }
    static void frames(int n, float dt) {
        for (int i = 0; i < n; ++i) frame(dt);
    }
    // A plain node added to the scene (the scene keeps it alive).
    eng::Node* addNode(eng::Node* parent = nullptr, int z = 0) {
        eng::Node* n = eng::Node::create();
        (parent ? parent : scene)->addChild(n, z);
        return n;
    }

    eng::Scene* scene = nullptr;
};

}  // namespace enginetest
