#pragma once
// --lab: plays a lab's population of sessions under each remote configuration and writes its outputs;
// --lab-merge: joins the outputs of its shards.
#include <filesystem>
#include <vector>

namespace app {

struct LabOptions {
    std::filesystem::path file;
    int jobs = 1;        // worker processes
    int shard = 0;       // this run's slice, from 0 ...
    int shards = 1;      // ... of this many
    std::filesystem::path out;  // empty: lab-<name> (lab-<name>-shard-K-of-N) in the current folder
};

/// 0 when the outputs are written; 2 for a bad lab file or an output folder that cannot be written; 1 when a
/// session could not be played.
int runLab(const LabOptions& options);

/// 0 when the merged outputs are written; 2 when the folders are not the shards of one lab.
int mergeLab(const std::vector<std::filesystem::path>& shardDirs, const std::filesystem::path& out);

}  // namespace app
