#include <cstdio>
#include <new>

#include "app/CommandLine.h"
#include "app/LabRun.h"
#include "app/Runner.h"
#include "app/ScenarioRun.h"

int main(int argc, char** argv) {
    try {
        auto parsed = app::parseCommandLine(argc, argv);
        if (!parsed.options) return parsed.exitCode;
        const app::Options& o = *parsed.options;
        if (!o.labMerge.empty()) return app::mergeLab(o.labMerge, o.out);
        if (!o.lab.empty()) return app::runLab({o.lab, o.jobs, o.shard, o.shards, o.out});
        if (!parsed.options->scenario.empty())
            return app::runScenario(parsed.options->scenario, parsed.options->report);
        return app::run(*parsed.options);
    } catch (const std::bad_alloc&) {
        // Every input is bounded, so this is a machine short of memory, not a file too big: one line, no crash.
        std::fputs("punchline: out of memory\n", stderr);
        return 2;
    }
}
