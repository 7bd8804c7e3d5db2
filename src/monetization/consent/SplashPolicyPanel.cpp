/*
 * Hands the caller's two handlers to the panel's buttons, and attaches neither unless both buttons
 * are set.
 */
#include "monetization/consent/SplashPolicyPanel.h"

#include <utility>

#include "platform/core/Guard.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

void SplashPolicyPanel::SetListeners(std::function<void()> onAccept, std::function<void()> onVisit) {
    PL_FAIL_NULL(m_AcceptBtn, m_PolicyBtn);
    m_AcceptBtn->onClick.addListener(std::move(onAccept));
    m_PolicyBtn->onClick.addListener(std::move(onVisit));
}
