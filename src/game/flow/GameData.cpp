#include "game/flow/GameData.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/Prefs.h"

namespace {

// Far beyond any real play, and leaves room for the +1 of a win and of the displayed level number.
constexpr int kMaxProgress = 1'000'000'000;

// An out-of-range stored value (an edited or damaged store) is replaced in the store, so it is said once.
int corrected(const char* key, int stored, int value) {
    pl::Log::line(std::string("GameData: stored ") + key + " " + std::to_string(stored) + " is out of range; using " +
                  std::to_string(value));
    pl::Prefs::setInt(key, value);
    return value;
}

int readProgress(const char* key) {
    const int stored = pl::Prefs::getInt(key, 0);
    if (stored >= 0 && stored <= kMaxProgress) return stored;
    return corrected(key, stored, std::clamp(stored, 0, kMaxProgress));
}

}  // namespace

int GameData::LevelNo() { return readProgress("LevelNo"); }
void GameData::LevelNo(int value) { pl::Prefs::setInt("LevelNo", value); }
int GameData::VisibleLevel() { return readProgress("VisibleLevel"); }
void GameData::VisibleLevel(int value) { pl::Prefs::setInt("VisibleLevel", value); }
int GameData::PreviousLevel() { return readProgress("PreviousLevel"); }
void GameData::PreviousLevel(int value) { pl::Prefs::setInt("PreviousLevel", value); }
int GameData::SoundVolume() {
    const int stored = pl::Prefs::getInt("SoundVolume", 1);
    // Any value but 1 already shows as off in the settings panel, so it also sounds off.
    return stored == 0 || stored == 1 ? stored : corrected("SoundVolume", stored, 0);
}
void GameData::SoundVolume(int value) { pl::Prefs::setInt("SoundVolume", value); }
int GameData::Vibration() { return pl::Prefs::getInt("Vibration", 1); }
void GameData::Vibration(int value) { pl::Prefs::setInt("Vibration", value); }
