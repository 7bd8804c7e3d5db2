/*
 * On each enable, leaves its own event system on only if no other is enabled.
 */
#include "monetization/consent/EventSystemEnabler.h"

#include "platform/core/Guard.h"
#include "platform/ui/EventSystem.h"

void EventSystemEnabler::OnEnable() {
    PL_FAIL_NULL(m_EventSystem);
    m_EventSystem->setEnabled(!pl::EventSystem::anyEnabledBesides(m_EventSystem.get()));
}
