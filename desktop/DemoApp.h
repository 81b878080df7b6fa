#pragma once
// A stand-in application until the game's own application object takes over: a felt-green
// table, a turning picture and a title, enough to see the window, drawing and the loop work.
#include "eng/Engine.h"

class DemoApp : public eng::Application {
public:
    bool applicationDidFinishLaunching() override {
        using namespace eng;
        Director& director = Director::get();
        director.setView(View::create("Zandrelle"));
        const Size win = director.getWinSize();
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B{20, 90, 50, 255}));
        Sprite* picture = Sprite::create("demo.png");  // a placeholder until the assets exist
        picture->setPosition(win.width / 2, win.height / 2);
        picture->setScale(win.height / 4 / picture->getContentSize().height);
        picture->runAction(act::repeatForever(act::rotateBy(4, 360)));
        scene->addChild(picture);
        Label* title = Label::createWithSystemFont("Zandrelle", "Helvetica", win.height / 12);
        title->setTextColor(Color4B{243, 218, 157, 255});
        title->enableOutline(Color4B{60, 30, 10, 255}, 2);
        title->setPosition(win.width / 2, win.height * 0.8f);
        scene->addChild(title);
        director.runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {
        eng::Director::get().stopAnimation();
        eng::Sound::get().pauseAllEffects();
    }
    void applicationWillEnterForeground() override {
        eng::Director::get().startAnimation();
        eng::Sound::get().resumeAllEffects();
    }
};
