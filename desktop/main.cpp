#include "DemoApp.h"

int main(int argc, char** argv) {
    const eng::RunOptions options = eng::RunOptions::fromCommandLine(argc, argv);
    DemoApp app;
    return app.run(options);
}
