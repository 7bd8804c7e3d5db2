/*
 * Picks the light that has been enabled longest; when it is disabled, the next in the list takes
 * over.
 */
#include "platform/render/Light.h"

#include "platform/render/EnabledList.h"

namespace pl {

Light* Light::main() {
    const auto& lights = EnabledList<Light>::items();
    return lights.empty() ? nullptr : lights.front();
}

void Light::OnEnable() { EnabledList<Light>::add(this); }
void Light::OnDisable() { EnabledList<Light>::remove(this); }

}  // namespace pl
