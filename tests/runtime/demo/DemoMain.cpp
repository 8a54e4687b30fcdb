// Shows the demonstration scene: in a window, or headless with --headless [--screenshot out.png].
#include <cstdio>

#include "DemoScene.h"
#include "runtime/backends/Application.h"

int main(int argc, char** argv) {
    rt::AppOptions options;
    std::string error;
    if (!rt::Application::parseArguments(argc, argv, options, error)) {
        std::fprintf(stderr, "%s\n%s\n", error.c_str(), rt::Application::usage(argv[0]).c_str());
        return 2;
    }
    rt::Application app({.title = "Runtime demo", .organisation = "RuntimeDemo", .folder = "runtime-demo",
                         .envPrefix = "RUNTIME_DEMO_", .fileStem = "runtime-demo"});
    app.registerScene("Demo", demo::buildDemoScene);
    return app.run(options);
}
