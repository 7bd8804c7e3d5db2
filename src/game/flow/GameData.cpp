#include "game/flow/GameData.h"

#include "platform/store/Prefs.h"

int GameData::LevelNo() { return pl::Prefs::getInt("LevelNo", 0); }
void GameData::LevelNo(int value) { pl::Prefs::setInt("LevelNo", value); }
int GameData::VisibleLevel() { return pl::Prefs::getInt("VisibleLevel", 0); }
void GameData::VisibleLevel(int value) { pl::Prefs::setInt("VisibleLevel", value); }
int GameData::PreviousLevel() { return pl::Prefs::getInt("PreviousLevel", 0); }
void GameData::PreviousLevel(int value) { pl::Prefs::setInt("PreviousLevel", value); }
int GameData::SoundVolume() { return pl::Prefs::getInt("SoundVolume", 1); }
void GameData::SoundVolume(int value) { pl::Prefs::setInt("SoundVolume", value); }
int GameData::Vibration() { return pl::Prefs::getInt("Vibration", 1); }
void GameData::Vibration(int value) { pl::Prefs::setInt("Vibration", value); }
