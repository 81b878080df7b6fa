#include "shell/GameApp.h"

int main(int argc, char** argv) {
    const eng::RunOptions options = eng::RunOptions::fromCommandLine(argc, argv);
    GameApp app;
    return app.run(options);
}
