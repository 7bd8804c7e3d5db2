#pragma once
// What every fuzz target shares: the input as text, or as a file for readers that take a path.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace plfuzz {

inline std::string_view text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

/// A file of this process holding exactly the input; rewritten by each call.
std::filesystem::path asFile(const uint8_t* data, size_t size, const char* name = "input.json");

/// A private folder of this process, removed at exit.
const std::filesystem::path& scratchDir();

}  // namespace plfuzz
