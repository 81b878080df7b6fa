#pragma once
// The desktop program's command line: what the engine's run takes, and the game's own entries.
#include <string>

#include "eng/Application.h"

struct LaunchOptions {
    eng::RunOptions run;          // without --assets, the "assets" folder beside the program
    bool showHelp = false;        // --help: print usage() and run nothing
    bool testScene = false;       // --test-scene: the fan-evaluation scene over the game
    int quickGameHands = 0;       // --quick-game N: the computer seats play N test hands, then quit
    std::string error;            // the first bad switch or value, in one line; nothing runs

    // --size WxH --assets DIR --settings FILE --headless --frames N --screenshot FILE --help
    // --test-scene --quick-game N. Headless without a quick game, 0 frames means one.
    static LaunchOptions fromCommandLine(int argc, char** argv);
    // The switches, one a line, for --help.
    static std::string usage(const std::string& program);
    // The player's settings file: $ZANDRELLE_SETTINGS, else $XDG_DATA_HOME/zandrelle/settings.txt
    // (an absolute one), else ~/.local/share/zandrelle/settings.txt; empty when there is no home
    // (HOME unset or empty and none in the password database).
    static std::string defaultSettingsPath();
    // Why the asset folder cannot be the game's (missing, not a folder, none of the start
    // menu's pictures in it), in one line; empty when it can. A single missing picture is
    // drawn as a placeholder instead.
    std::string assetFolderProblem() const;
    // Why the frame may not be written where --screenshot says, in one line: that file is the
    // settings file (run.settingsPath, once it names the file the run will use) or its lock, and
    // the picture would take the coins' place. The same file where both exist, through any link;
    // the same place where one is not made yet. Empty when the picture may go there.
    std::string screenshotProblem() const;
};
