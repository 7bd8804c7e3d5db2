#include "app/CommandLine.h"
#include "app/Runner.h"

int main(int argc, char** argv) {
    auto parsed = app::parseCommandLine(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    return app::run(*parsed.options);
}
