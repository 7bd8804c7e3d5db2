#pragma once
// The root of the privacy-policy panel template: its accept and policy buttons.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace pl {
class Button;
}

class SplashPolicyPanel : public pl::Component {
public:
    pl::Ref<pl::Button> m_AcceptBtn;  ///< (template)
    pl::Ref<pl::Button> m_PolicyBtn;  ///< (template)

    void SetListeners(std::function<void()> onAccept, std::function<void()> onVisit);
};
