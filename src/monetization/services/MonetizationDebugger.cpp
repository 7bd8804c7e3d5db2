/*
 * Counts presses on an invisible corner button and enables logging at the fifth, as long as the
 * object still exists.
 */
#include "monetization/services/MonetizationDebugger.h"

#include "monetization/services/AdConstants.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"

MonetizationDebugger::MonetizationDebugger() {
    const float w = static_cast<float>(pl::Screen::width());
    const float h = static_cast<float>(pl::Screen::height());
    // On a 1000 by 800 screen the default fractions give x 800, y 600, width 200 and height 200.
    bottomRight = {(1 - width) * w, (1 - height) * h, width * w, height * h};
}

void MonetizationDebugger::Start() { pl::destroy(&gameObject(), kLifetimeSeconds); }

void MonetizationDebugger::OnGUI() {
    pl::Gui::setColor(transparent);
    if (!pl::Gui::button(bottomRight, "Use Logs")) return;
    // Compared for equality, so the sixth and later presses do nothing.
    if (++logsCount != kPressesToEnable) return;
    AdConstants::EnableLogs();
    pl::Log::setEnabled(true);
}
