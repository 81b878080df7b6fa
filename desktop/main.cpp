#include <cstdio>

#include "shell/GameApp.h"

int main(int argc, char** argv) {
    const eng::RunOptions options = eng::RunOptions::fromCommandLine(argc, argv);
    if (!options.error.empty()) {
        std::fprintf(stderr, "zandrelle: %s (see zandrelle --help)\n", options.error.c_str());
        return 2;
    }
    if (options.showHelp) {
        std::printf("Guobiao mahjong: you against three computer players.\n%s",
                    eng::RunOptions::usage("zandrelle").c_str());
        return 0;
    }
    GameApp app;
    return app.run(options);
}
