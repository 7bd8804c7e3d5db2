/*
 * Runs the cycle of levels: each start, restart, skip, step back and win ends in _Reset, which
 * readies the UI through Init, has the level rebuilt and points the tutorial hand at a living
 * character. The stored progress in GameData links these steps, so a caller writes it before
 * _Reset reads it. A win passes through LevelComplete, whose canComplate gate stays shut until the
 * _Reset at the end of the routine opens it again.
 */
#include "game/flow/GameManager.h"

#include <algorithm>

#include "game/characters/RagdollHandler.h"
#include "game/feedback/SoundManager.h"
#include "game/flow/GameData.h"
#include "game/flow/LevelData.h"
#include "game/flow/LevelManager.h"
#include "game/punch/HitAble.h"
#include "game/punch/PunchHandler.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/ads/RemoteInterstitialValue.h"
#include "monetization/ads/RemoteShowAds.h"
#include "monetization/services/AnalyticsManager.h"
#include "monetization/services/FakeRating.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/Reset.h"
#include "platform/core/Time.h"
#include "platform/services/Browser.h"

namespace {
std::string levelKey() { return "LVL_" + std::to_string(GameData::LevelNo()); }
}  // namespace

const bool GameManager::kResetRegistered = pl::Reset::add(&GameManager::ResetToStart);

void GameManager::ResetToStart() { instance.reset(); }

void GameManager::Start() {
    if (!instance) instance = this;
    // The development level overwrites the stored progress, and does so before _Reset builds a
    // level from it.
    if (pl::Application::isDev()) {
        GameData::LevelNo(LvlIndex);
        GameData::VisibleLevel(LvlIndex);
    }
    _Reset();
}

void GameManager::Update() {
    if (pl::Application::isDev()) {
        pl::Engine::current().setTargetFrameRate(FPS);
        pl::Time::setTimeScale(static_cast<float>(timeScale));
    }
    // While game time stands still (the no-internet popup, an ad over the app) no tween moves, so one a
    // frame would pile up without end and slow every frame after.
    if (pl::Time::deltaTime() > 0) TutorialShow(0.7f);
}

// The level must be rebuilt before TutorialShow, which looks for a living character in
// currentSpawnLevel.
void GameManager::_Reset() {
    PL_FAIL_NULL(levelManager, punchHandler, hitAble, cofiti);
    Init();
    levelManager->Reset();
    punchHandler->Reset();
    hitAble->Reset();
    canComplate = true;
    AnalyticsManager::ReportCustomEvent(AnalyticsType::GameData, {levelKey(), "Start"});
    cofiti->gameObject().setActive(false);
    if (tutorial) TutorialShow(0.3f);
    // A scene without the advertising objects (a test's) plays without ads.
    if (AdsManager::Instance) AdsManager::Instance->ShowBanner();
    if (RemoteShowAds::instance) RemoteShowAds::instance->GetRemoteValuesBool();
    if (RemoteInterstitialValue::instance)
        RemoteInterstitialValue::instance->UpdateRemoteInterstitialValue(GameData::LevelNo());
}

void GameManager::Init() {
    PL_FAIL_NULL(winPanel, restartButton, levelNumberText, hitAble, crossAir, tutorial, PunchingObjects);
    isGameStarted = true;
    winPanel->setActive(false);
    restartButton->setActive(true);
    PunchingObjectEnable();
    levelNumberText->setText("Level " + std::to_string(GameData::LevelNo() + 1));
    hitAble->setEnabled(true);
    crossAir->gameObject().setActive(false);
    // LevelNo counts from 0, so the rating panel appears on the level shown as "Level 6", and
    // again at each restart of it. The tutorial hand is on for LevelNo 0 to 2, shown as levels 1
    // to 3.
    if (GameData::LevelNo() == kRatingLevel && FakeRating::instance) FakeRating::instance->ShowFakeRatingPanel();
    tutorial->setActive(GameData::LevelNo() < 3);
}

void GameManager::PunchingObjectEnable() {
    // An index outside the list matches no entry and leaves all the objects inactive.
    for (size_t i = 0; i < PunchingObjects.size(); ++i)
        PunchingObjects[i]->setActive(static_cast<int>(i) == AdsManager::RemoteSettings().HeelIndex1);
}

void GameManager::TutorialShow(float delay) {
    PL_FAIL_NULL(levelManager, tutorial, mainCamera);
    PL_FAIL_NULL(levelManager->currentSpawnLevel);
    RagdollHandler* first = levelManager->currentSpawnLevel->AnyAlivePlayer();
    // Once hidden here, the hand stays hidden until Init decides on it again at the next reset.
    if (!first) {
        tutorial->setActive(false);
        return;
    }
    const glm::vec3 screen = mainCamera->worldToScreenPoint(first->transform().position() + tutorialOffset);
    hand = pl::Tween::move(tutorial->transform(), screen, delay);
}

void GameManager::ShakeCam() {
    PL_FAIL_NULL(levelManager);
    PL_FAIL_NULL(levelManager->currentSpawnLevel);
    // Read anew at each shake, because a reset replaces the level and its camera.
    vCam = levelManager->currentSpawnLevel->virtualCamera;
    PL_FAIL_NULL(vCam);
    pl::Tween::shakePosition(vCam->transform(), 0.35f, glm::vec3(0.25f), 25, 90, false, true);
}

void GameManager::LevelComplete(float Delay) {
    if (!canComplate) return;
    PL_FAIL_NULL(winPanel, cofiti, punchHandler, SoundManager::Instance);
    // Cleared only after the guards, so a call stopped by a missing reference does not block a
    // later one.
    canComplate = false;
    startRoutine(completewithDelay(Delay));
}

// The waits add up: with coinSoundDelay 0.5 and Delay 2, the next level is built 0.5 + 0.2 + 2 =
// 2.7 s of game time after the cheer.
pl::Routine GameManager::completewithDelay(float Delay) {
    if (AdsManager::RemoteSettings().ShowLevelComplete) {
        winPanel->setActive(true);
        cofiti->gameObject().setActive(true);
    }
    SoundManager::Instance->PlayOnShot(SoundType::Croud, kCheerVolume);
    co_await pl::Wait::seconds(coinSoundDelay);
    SoundManager::Instance->PlayOnShot(SoundType::LastHit, 0.6f);
    co_await pl::Wait::seconds(0.2);
    // LevelNo is still that of the level just won. With FirstAdLvlsSkip 2, wins at LevelNo 0, 1
    // and 2 show no ad and the win at 3 is the first that does.
    if (AdsManager::RemoteSettings().FirstAdLvlsSkip < GameData::LevelNo() && AdsManager::Instance)
        AdsManager::Instance->ShowInterstitial("Complete");
    co_await pl::Wait::seconds(Delay);
    if (GameData::PreviousLevel() < 0) GameData::PreviousLevel(0);
    // Reported before LevelNo moves on, so "Complete" carries the same level key as the "Start" of
    // this level.
    AnalyticsManager::ReportCustomEvent(AnalyticsType::GameData, {levelKey(), "Complete"});
    isGameStarted = false;
    punchHandler->ResetScale(false, 0);
    // PreviousLevel must be taken before VisibleLevel advances. A win at position 4 with LevelNo 9
    // stores PreviousLevel 4, VisibleLevel 5 and LevelNo 10.
    GameData::PreviousLevel(GameData::VisibleLevel());
    GameData::VisibleLevel(GameData::VisibleLevel() + 1);
    GameData::LevelNo(GameData::LevelNo() + 1);
    _Reset();
    pl::Log::line("Win");
}

void GameManager::ResestAllGame() {
    if (GameData::PreviousLevel() < 0) GameData::PreviousLevel(0);
    ++count;
    pl::Log::line("RestartWorking");
    _Reset();
    if (AdsManager::Instance) AdsManager::Instance->ShowInterstitial("ResetBtn");
}

// Advances like a win but leaves PreviousLevel alone and reports no "Complete", so a skipped level
// does not count as the one won last.
void GameManager::NextLevel() {
    GameData::VisibleLevel(GameData::VisibleLevel() + 1);
    GameData::LevelNo(GameData::LevelNo() + 1);
    _Reset();
}

void GameManager::PreviousLevel() {
    // Each number stops at 0 by itself, so stepping back from the first level just rebuilds it.
    GameData::VisibleLevel(std::max(0, GameData::VisibleLevel() - 1));
    GameData::LevelNo(std::max(0, GameData::LevelNo() - 1));
    _Reset();
}

void GameManager::VisitWebsite() { pl::Browser::openURL(PrivacyPolicy); }
