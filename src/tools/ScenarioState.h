#pragma once
// The stored values a scenario's device starts with, as a returning player's phone holds them.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/json/JsonValue.h"
#include "platform/store/Prefs.h"

namespace content {

/// Key to value; the JSON type picks the stored type: 5 an int, 0.5 a float, "5" a string.
using StoredValues = std::map<std::string, pl::Json::Value>;

/// Reads an object of stored values found at `path`; a value of another type, or an integer out of the
/// store's range, fails naming its key.
pl::JsonResult readStoredValues(const pl::Json::Value& object, std::string_view path, StoredValues& out);

/// Writes the values into the store of `dataDir` through its own setters, committed when it returns;
/// none leaves the folder as a fresh install has it.
pl::StoreResult writeStoredValues(const std::filesystem::path& dataDir, const StoredValues& values);

}  // namespace content
