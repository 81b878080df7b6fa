#include <cerrno>
#include <cstdio>

#include "testing/QuickTestGame.h"
#include "testing/TestScene.h"
#include "shell/GameApp.h"
#include "shell/LaunchOptions.h"

namespace {

// The game, and the maintainer's two test entries, which no button opens: after the normal
// launch, so that the main scene and its table exist.
class DesktopGame : public GameApp {
public:
    explicit DesktopGame(const LaunchOptions& options) : options_(options) {}
    ~DesktopGame() override { eng::safeRelease(quickGame_); }

    bool applicationDidFinishLaunching() override {
        if (!GameApp::applicationDidFinishLaunching()) return false;
        if (options_.testScene) {
            // Pushed over the main scene: the pattern evaluation reads the table.
            TestScene* scene = TestScene::create();
            if (!scene) return false;
            scene->loadPlayers();
            eng::Director::get().pushScene(scene);
        }
        if (options_.quickGameHands > 0) {
            quickGame_ = QuickTestGame::create(options_.quickGameHands);
            if (!quickGame_) return false;
            quickGame_->retain();
            quickGame_->allPlayed = [this] {
                std::printf("hands: %d won: %d drawn: %d\n", quickGame_->played(), quickGame_->won, quickGame_->drawn);
                std::fflush(stdout);
                quit(0);
            };
            quickGame_->start();
        }
        return true;
    }

private:
    LaunchOptions options_;
    QuickTestGame* quickGame_ = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
    LaunchOptions options = LaunchOptions::fromCommandLine(argc, argv);
    if (!options.error.empty()) {
        std::fprintf(stderr, "zandrelle: %s (see zandrelle --help)\n", options.error.c_str());
        return 2;
    }
    if (options.showHelp) {
        std::printf("Guobiao mahjong: you against three computer players.\n%s", LaunchOptions::usage("zandrelle").c_str());
        return 0;
    }
    // Without its pictures the game would run as a checkerboard of placeholders.
    if (const std::string problem = options.assetFolderProblem(); !problem.empty()) {
        std::fprintf(stderr, "zandrelle: %s\n", problem.c_str());
        return 2;
    }
    // The quick test game moves every seat's coins and counts every hand: never on the player's own
    // settings unless asked for. Without --settings its store lives in memory only, so no file or
    // lock is made that a killed run could leave behind.
    std::string& settingsPath = options.run.settingsPath;
    if (settingsPath.empty() && options.quickGameHands == 0) {
        settingsPath = LaunchOptions::defaultSettingsPath();
        // Saved into the folder the game was started from, the coins would change with it.
        if (settingsPath.empty()) {
            eng::log("settings: no home folder to keep them in (HOME is unset or empty, and the password database "
                     "names none); nothing will be saved");
            eng::Settings::get().keepInMemory(ENOENT);
        }
    }
    DesktopGame app(options);
    return app.run(options.run);
}
