/*
 * Checks and reads the consent text of a device profile.
 */
#include "platform/desktop/ServiceScripts.h"

#include "platform/json/SettingsReader.h"

namespace pl {

JsonResult readPurposeConsents(const Json::Value& value, std::string& out, const std::string& path) {
    // An empty text passes; "102" is refused and leaves `out` untouched.
    if (!value.is_string() || value.get_ref<const std::string&>().find_first_not_of("01") != std::string::npos)
        return Json::mismatch(path, "a text of '0' and '1'", value);
    out = value.get<std::string>();
    return {};
}

}  // namespace pl
