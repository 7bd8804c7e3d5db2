#pragma once
// Where a message says an entry of a file's list is wrong.
#include <cstddef>
#include <string>

namespace content {

/// "$.list[i].key", or "$.list[i]" without a key.
inline std::string entryPath(const std::string& list, size_t i, const std::string& key = {}) {
    return "$." + list + "[" + std::to_string(i) + "]" + (key.empty() ? "" : "." + key);
}

}  // namespace content
