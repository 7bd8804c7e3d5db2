#include "content/data/GameSceneSettings.h"

#include "platform/json/SettingsReader.h"

namespace content {

std::string readGameSceneSettings(const std::filesystem::path& file, GameSceneSettings& out) {
    GameSceneSettings settings;
    if (pl::JsonResult r = pl::Settings::readFile(file, settings); !r) return r.message;
    // The remote HeelIndex1 picks one of them, so the fist would be bare without any.
    if (settings.PunchingObjects.empty())
        return file.string() + ": $.PunchingObjects: expected at least one punching object";
    out = std::move(settings);
    return {};
}

}  // namespace content
