#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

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

    // After the run: the quick game's hands that its settings file lacks, in one line; empty
    // when the file holds them all, as a store kept in memory always does.
    std::string unsavedHands() const {
        const int error = eng::Settings::get().saveError();
        if (!quickGame_ || error == 0 || quickGame_->played() == quickGame_->saved) return "";
        return std::to_string(quickGame_->played() - quickGame_->saved) + " of the " +
               std::to_string(quickGame_->played()) + " hands played were not saved to " +
               eng::Settings::get().path() + " (" + std::strerror(error) + ")";
    }

private:
    LaunchOptions options_;
    QuickTestGame* quickGame_ = nullptr;
};

// A standard descriptor the caller closed (`>&-`) would be the next file opened, the settings'
// lock or a temporary file, and the log and the summary would be written into it: each closed
// one is given /dev/null before anything else opens a file.
bool fillClosedStandardDescriptors() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free descriptor, as those below it are open.
        if (::open("/dev/null", O_RDWR) != fd) {
            std::fprintf(stderr, "zandrelle: descriptor %d is closed and /dev/null cannot take its place (%s)\n", fd,
                         std::strerror(errno));
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (!fillClosedStandardDescriptors()) return 1;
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
    if (const std::string problem = options.screenshotProblem(); !problem.empty()) {
        std::fprintf(stderr, "zandrelle: %s\n", problem.c_str());
        return 2;
    }
    DesktopGame app(options);
    int code = app.run(options.run);
    if (const std::string lost = app.unsavedHands(); !lost.empty()) {
        std::fprintf(stderr, "zandrelle: %s\n", lost.c_str());
        if (code == 0) code = 1;
    }
    return code;
}
