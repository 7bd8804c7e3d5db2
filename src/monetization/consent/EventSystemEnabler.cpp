#include "monetization/consent/EventSystemEnabler.h"

#include "platform/ui/EventSystem.h"

void EventSystemEnabler::OnEnable() {
    m_EventSystem->setEnabled(!pl::EventSystem::anyEnabledBesides(m_EventSystem.get()));
}
