/*
 * Parses the command line and hands over to a scenario or a plain run; without options the
 * parser's code is returned.
 */
#include "app/CommandLine.h"
#include "app/Runner.h"
#include "app/ScenarioRun.h"

int main(int argc, char** argv) {
    auto parsed = app::parseCommandLine(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    if (!parsed.options->scenario.empty()) return app::runScenario(parsed.options->scenario, parsed.options->report);
    return app::run(*parsed.options);
}
