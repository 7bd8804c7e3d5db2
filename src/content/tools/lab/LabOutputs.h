#pragma once
// A lab's output folder: sessions.csv, summary.json and lab.html for a whole run; sessions.csv and
// shard.json for one of N shards; the merge of N shards' folders into a whole run's, byte for byte.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/store/JsonValue.h"

namespace content {

/// Writes a whole run's outputs from its rows (CSV lines in any order); the error, or empty.
std::string writeLabOutputs(const std::filesystem::path& dir, const pl::Json::Value& description,
                            const std::vector<std::string>& rows);

/// Writes shard `shard` (from 0) of `shards`: its rows and what the merge needs; the error, or empty.
std::string writeShardOutputs(const std::filesystem::path& dir, const pl::Json::Value& description, int shard,
                              int shards, const std::vector<std::string>& rows);

/// Merges shard folders, which must be every shard of one lab once, into `out`; the error, or empty.
std::string mergeLabShards(const std::vector<std::filesystem::path>& shardDirs, const std::filesystem::path& out);

inline constexpr const char* kLabSessionsFile = "sessions.csv";
inline constexpr const char* kLabSummaryFile = "summary.json";
inline constexpr const char* kLabPageFile = "lab.html";
inline constexpr const char* kLabShardFile = "shard.json";

}  // namespace content
