/*
 * Reads the store section of the build configuration and checks it before handing it over. The
 * steps run from parsing through field reading to character checks, and the first failure ends the
 * load with its message.
 */
#include "content/data/StorePage.h"

#include <algorithm>
#include <string_view>

#include "platform/json/Json.h"
#include "platform/json/SettingsReader.h"

namespace content {
namespace {

bool plain(std::string_view text, std::string_view extra) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [extra](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               extra.find(c) != std::string_view::npos;
    });
}

}  // namespace

std::string loadStorePage(const std::filesystem::path& buildConfig, StorePage& out) {
    pl::Json::Value doc;
    if (pl::JsonResult parsed = pl::Json::parseFile(buildConfig, doc); !parsed) return parsed.message;
    // Filled apart from out, so a failed load leaves the caller's page untouched.
    StorePage page;
    if (pl::JsonResult read = pl::Settings::readKey(doc, "store", page, "$"); !read)
        return buildConfig.string() + ": " + read.message;
    const std::string where = buildConfig.string() + ": $.store.";
    if (!plain(page.host, ".-"))
        return where + "host: expected a host name (letters, digits, '.', '-'), got \"" + page.host + "\"";
    // The default id is empty and plain refuses empty text, so a file that gives no id ends here.
    if (!plain(page.applicationId, "._"))
        return where + "applicationId: expected an application id (letters, digits, '.', '_'), got \"" +
               page.applicationId + "\"";
    out = page;
    return {};
}

}  // namespace content
