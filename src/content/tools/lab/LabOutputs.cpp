/*
 * Writes a lab's rows and what is computed from them into a folder, and joins the folders of
 * shards into one result. Rows are parsed, sorted and checked for repeats before any file is
 * touched, and their text is written back as it came instead of being formatted anew. A merge
 * checks each shard's metadata against the first, collects the rows and hands them to the writer
 * that a whole run uses, so the order of the folders does not change the order of the rows. Errors
 * travel as text, empty meaning success.
 */
#include "content/tools/lab/LabOutputs.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

#include "content/tools/lab/LabPage.h"
#include "content/tools/lab/LabResults.h"
#include "content/tools/lab/LabTable.h"
#include "platform/store/BoundedFile.h"
#include "platform/store/Json.h"

namespace content {
namespace {

// The wide type comes before the shift because 4 << 30, which is 4 GiB, does not fit a 32-bit int.
constexpr std::uintmax_t kMaxSessionsBytes = std::uintmax_t{4} << 30;  // millions of rows

std::vector<std::string> configurationNames(const pl::Json::Value& description) {
    std::vector<std::string> names;
    for (const pl::Json::Value& c : description["configurations"]) names.push_back(c["name"].get<std::string>());
    return names;
}

std::string writeFile(const std::filesystem::path& file, const std::string& text) {
    // Binary mode keeps "\n" as one byte on every platform, which output compared byte for byte
    // relies on.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes what is still buffered, so a full disk shows in the stream's state only
    // after this step.
    out.close();
    return out ? std::string() : file.string() + ": could not be written";
}

std::string makeFolder(const std::filesystem::path& dir) {
    // The error code keeps create_directories from throwing. A folder that already exists is no
    // error, so earlier output is overwritten in place.
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error || !std::filesystem::is_directory(dir)) return dir.string() + ": expected a folder that can be made";
    return {};
}

/// The rows read back and sorted by player, configuration, session; the error, or empty.
std::string sortedRows(const std::vector<std::string>& lines, const pl::Json::Value& description,
                       std::vector<std::pair<LabRow, std::string>>& out) {
    const std::vector<std::string> names = configurationNames(description);
    for (const std::string& line : lines) {
        LabRow row;
        // Only the start of the line is quoted, so a long broken row does not swamp the message.
        if (!parseLabCsvRow(line, names, row)) return "a session row that does not read: " + line.substr(0, 120);
        out.emplace_back(std::move(row), line);
    }
    // The sort need not be stable, since equal keys are refused just below.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first.key < b.first.key; });
    // Sorting puts equal keys side by side, so comparing neighbours finds every repeat in one
    // pass.
    for (size_t i = 1; i < out.size(); ++i)
        if (out[i].first.key == out[i - 1].first.key) return "a session row given twice: " + out[i].second;
    return {};
}

std::string csvText(const std::vector<std::pair<LabRow, std::string>>& rows) {
    std::string text = labCsvHeader() + "\n";
    for (const auto& [row, line] : rows) text += line + "\n";
    return text;
}

}  // namespace

std::string writeLabOutputs(const std::filesystem::path& dir, const pl::Json::Value& description,
                            const std::vector<std::string>& lines) {
    std::vector<std::pair<LabRow, std::string>> rows;
    // The rows are checked before the folder is made, so bad input leaves the disk as it was.
    if (std::string fail = sortedRows(lines, description, rows); !fail.empty()) return fail;
    if (std::string fail = makeFolder(dir); !fail.empty()) return fail;
    std::vector<LabRow> parsed;
    for (const auto& [row, line] : rows) parsed.push_back(row);
    const LabResults results = labResults(description, parsed);
    // The list is built in full before the loop starts: all three files are attempted in this
    // order, even after a failure, and the first error is the one returned.
    for (std::string fail : {writeFile(dir / kLabSessionsFile, csvText(rows)),
                             writeFile(dir / kLabSummaryFile, labSummary(results).dump(2) + "\n"),
                             writeFile(dir / kLabPageFile, labPage(results))})
        if (!fail.empty()) return fail;
    return {};
}

std::string writeShardOutputs(const std::filesystem::path& dir, const pl::Json::Value& description, int shard,
                              int shards, const std::vector<std::string>& lines) {
    std::vector<std::pair<LabRow, std::string>> rows;
    if (std::string fail = sortedRows(lines, description, rows); !fail.empty()) return fail;
    if (std::string fail = makeFolder(dir); !fail.empty()) return fail;
    const pl::Json::Value meta{{"lab", description}, {"shard", shard}, {"shards", shards}};
    // The rows go first, so in a fresh folder the shard file appears only after its rows were
    // written.
    if (std::string fail = writeFile(dir / kLabSessionsFile, csvText(rows)); !fail.empty()) return fail;
    return writeFile(dir / kLabShardFile, meta.dump(2) + "\n");
}

std::string mergeLabShards(const std::vector<std::filesystem::path>& shardDirs, const std::filesystem::path& out) {
    pl::Json::Value description;
    // Empty until the first shard is read; from then on its size is the shard count and each entry
    // tells whether that shard has come.
    std::vector<bool> seen;
    std::vector<std::string> lines;
    for (const std::filesystem::path& dir : shardDirs) {
        const std::filesystem::path metaFile = dir / kLabShardFile;
        pl::Json::Value meta;
        if (pl::JsonResult r = pl::Json::parseFile(metaFile, meta); !r) return r.message;
        // The checks run left to right: presence before indexing, and type before get<int>, which
        // throws on a value that is not a number.
        if (!meta.is_object() || !meta.contains("lab") || !meta["lab"].is_object() || !meta.contains("shard") ||
            !meta["shard"].is_number_integer() || !meta.contains("shards") || !meta["shards"].is_number_integer())
            return metaFile.string() + ": $: expected the shard file of a lab run with --shard";
        const int shard = meta["shard"].get<int>(), shards = meta["shards"].get<int>();
        if (seen.empty()) {
            description = meta["lab"];
            // The limit comes before the cast and the allocation; a negative count would turn into
            // a huge size.
            if (shards < 1 || shards > 100000) return metaFile.string() + ": $.shards: expected 1 to 100000";
            seen.assign(static_cast<size_t>(shards), false);
        } else if (meta["lab"] != description || shards != static_cast<int>(seen.size())) {
            return metaFile.string() + ": $.lab: expected the same lab and shard count as " +
                   (shardDirs.front() / kLabShardFile).string();
        }
        // This guards the index into seen: with 4 shards, 0 to 3 pass.
        if (shard < 0 || shard >= shards) return metaFile.string() + ": $.shard: expected 0 to " + std::to_string(shards - 1);
        if (seen[static_cast<size_t>(shard)])
            return metaFile.string() + ": $.shard: shard " + std::to_string(shard) + " given twice";
        seen[static_cast<size_t>(shard)] = true;
        std::string text;
        if (std::string fail = pl::readBoundedFile(dir / kLabSessionsFile, text, {.maxBytes = kMaxSessionsBytes});
            !fail.empty())
            return fail;
        std::istringstream csv(text);
        std::string line;
        // The exact match refuses rows with other columns, and reading the header here keeps it
        // out of the rows.
        if (!std::getline(csv, line) || line != labCsvHeader())
            return (dir / kLabSessionsFile).string() + ": expected the header line this program writes";
        // Rows of all shards share one list, so a row present in two shards is caught by the sort
        // in writeLabOutputs.
        while (std::getline(csv, line))
            if (!line.empty()) lines.push_back(line);
    }
    // Without a folder there is no description to write from.
    if (seen.empty()) return "--lab-merge: expected at least one shard folder";
    // With repeats refused above, passing this loop means each shard came exactly once. Shards 0
    // and 2 of 3 give "shard 1 of 3 is missing".
    for (size_t k = 0; k < seen.size(); ++k)
        if (!seen[k]) return "--lab-merge: shard " + std::to_string(k) + " of " + std::to_string(seen.size()) + " is missing";
    return writeLabOutputs(out, description, lines);
}

}  // namespace content
