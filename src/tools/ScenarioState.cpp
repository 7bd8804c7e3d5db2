/*
 * Moves a scenario's starting values from JSON into the preferences store in two stages.
 * readStoredValues checks each value against what the store can hold and gathers them in a map;
 * writeStoredValues then picks a setter from the JSON type, so it relies on the ranges checked
 * before.
 */
#include "platform/json/Json.h"
#include "tools/ScenarioState.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace content {

pl::JsonResult readStoredValues(const pl::Json::Value& object, std::string_view path, StoredValues& out) {
    if (!object.is_object()) return pl::Json::mismatch(path, "an object of stored values", object);
    StoredValues read;
    for (const auto& [key, value] : object.items()) {
        if (key.empty()) return pl::JsonResult::failure(std::string(path) + ": expected keys that are not empty");
        // Unsigned numbers are compared as unsigned, since one above the signed 64-bit maximum
        // would wrap; 3000000000 fails as too big for an int.
        const bool isInt =
            value.is_number_integer() &&
            std::in_range<int>(value.is_number_unsigned() ? value.get<std::uint64_t>() : value.get<std::int64_t>());
        const bool isFloat =
            value.is_number_float() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
        if (!isInt && !isFloat && !value.is_string())
            return pl::Json::mismatch(std::string(path) + "." + key,
                                      "an int (5), a float (0.5) or a string (\"5\") to store", value);
        read.emplace(key, value);
    }
    // Assigned last, so a failure leaves out as it was.
    out = std::move(read);
    return {};
}

pl::StoreResult writeStoredValues(const std::filesystem::path& dataDir, const StoredValues& values) {
    if (values.empty()) return {};  // a fresh install has no store yet
    if (pl::StoreResult opened = pl::Prefs::open(dataDir); !opened) return opened;
    for (const auto& [key, value] : values) {
        if (value.is_number_integer())
            pl::Prefs::setInt(key, value.get<int>());
        else if (value.is_number_float())
            pl::Prefs::setFloat(key, value.get<float>());
        else
            pl::Prefs::setString(key, value.get_ref<const std::string&>());
    }
    // The result of closing is passed on, so a failed close reaches the caller.
    return pl::Prefs::close();
}

}  // namespace content
