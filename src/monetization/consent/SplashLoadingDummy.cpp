/*
 * On acceptance starts a routine that adds each frame's share of the loading time to the bar, then
 * switches scenes.
 */
#include "monetization/consent/SplashLoadingDummy.h"

#include "platform/core/Guard.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

void SplashLoadingDummy::OnPolicyAccepted() { startRoutine(LoadNextLevel()); }

pl::Routine SplashLoadingDummy::LoadNextLevel() {
    PL_CO_FAIL_NULL(LoadingBar);
    float progress = 0;
    do {
        // With 7 seconds, a frame of 0.07 seconds adds 0.01.
        progress += pl::Time::deltaTime() / LoadingDuration;
        LoadingBar->setFillAmount(progress);
        co_await pl::Wait::frame();
    } while (progress < 1);
    pl::SceneManager::loadScene(SceneToLoadIndex);
}
