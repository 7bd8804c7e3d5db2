#pragma once
// Placed next to a panel template's own event system: keeps exactly one event system active when the
// template is added to a scene that may already have one.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace pl {
class EventSystem;
}

class EventSystemEnabler : public pl::Component {
public:
    pl::Ref<pl::EventSystem> m_EventSystem;  ///< (template)

    void OnEnable() override;
};
