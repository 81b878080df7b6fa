#include <stdlib.h>

#include <cstdio>
#include <filesystem>

#include "testing/QuickTestGame.h"
#include "testing/TestScene.h"
#include "shell/GameApp.h"
#include "shell/LaunchOptions.h"

namespace {

// The game, and the maintainer's two test entries, which no button opens: after the normal
// launch, so that the main scene and its table exist.
class DesktopGame : public GameApp {
public:
    DesktopGame(const LaunchOptions& options, bool scratchSettings)
        : options_(options), scratchSettings_(scratchSettings) {}
    ~DesktopGame() override { eng::safeRelease(quickGame_); }

    bool applicationDidFinishLaunching() override {
        // Thrown away at the end: no save of it needs to reach the disk.
        if (scratchSettings_) eng::Settings::get().keepInMemory();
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
    bool scratchSettings_;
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
    // settings unless asked for.
    std::string scratch;
    std::string& settingsPath = options.run.settingsPath;
    if (options.quickGameHands > 0 && settingsPath.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "zandrelle-quick-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::fprintf(stderr, "zandrelle: cannot make a temporary directory for the quick game's settings\n");
            return 1;
        }
        scratch = pattern;
        settingsPath = scratch + "/settings.txt";
    }
    if (settingsPath.empty()) settingsPath = LaunchOptions::defaultSettingsPath();
    int code = 0;
    {
        DesktopGame app(options, !scratch.empty());
        code = app.run(options.run);
    }
    if (!scratch.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(scratch, ignored);
    }
    return code;
}
