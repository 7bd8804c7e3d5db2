#include "app/CommandLine.h"
#include "app/LabRun.h"
#include "app/Runner.h"
#include "app/ScenarioRun.h"

int main(int argc, char** argv) {
    auto parsed = app::parseCommandLine(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    const app::Options& o = *parsed.options;
    if (!o.labMerge.empty()) return app::mergeLab(o.labMerge, o.out);
    if (!o.lab.empty()) return app::runLab({o.lab, o.jobs, o.shard, o.shards, o.out});
    if (!parsed.options->scenario.empty()) return app::runScenario(parsed.options->scenario, parsed.options->report);
    return app::run(*parsed.options);
}
