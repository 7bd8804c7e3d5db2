/*
 * Loads the settings of the no-internet panel and the rating prompts, registers both as resources
 * and later instantiates the prompts by name. Building asks the template registry first, so
 * calling it with no registered resource does nothing.
 */
#include "content/MonetizationContent.h"

#include "content/prefabs/InternetPanelPrefab.h"
#include "content/scene/RatingPrompts.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "platform/json/SettingsReader.h"

namespace content {
namespace {

void instantiateIfRegistered(const char* resource) {
    if (!pl::Templates::has(resource)) return;
    // A failed instantiation is logged and goes no further, so the caller carries on without the
    // object.
    if (pl::InstantiateResult r = pl::Templates::instantiate(resource); !r) pl::Log::line(r.error);
}

}  // namespace

std::string registerMonetizationContent(const std::filesystem::path& assetDir) {
    InternetWatchSettings internet;
    if (pl::JsonResult read = pl::Settings::readFile(assetDir / "scenes" / "internet.json", internet); !read)
        return read.message;
    RatingPromptsSettings rating;
    if (pl::JsonResult read = pl::Settings::readFile(assetDir / "scenes" / "rating.json", rating); !read)
        return read.message;
    StorePage store;
    if (std::string error = loadStorePage(assetDir / "config" / "build.json", store); !error.empty()) return error;
    // Both registrations wait until the three files have been read, so an early return cannot
    // leave one registered without the other.
    registerInternetPanel(internet);
    registerRatingPrompts(rating, store);
    return {};
}

void buildRatingPrompts() { instantiateIfRegistered(kRatingPromptsResource); }

}  // namespace content
