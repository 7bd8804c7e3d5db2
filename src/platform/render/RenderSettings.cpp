/*
 * Holds the one settings object that current() hands out by reference, and registers a reset
 * restoring its defaults.
 */
#include "platform/render/RenderSettings.h"

#include "platform/core/Reset.h"

namespace pl {
namespace {
RenderSettings gSettings;
const bool kRenderSettingsReset = Reset::add([] { gSettings = RenderSettings{}; });
}  // namespace

RenderSettings& RenderSettings::current() { return gSettings; }

}  // namespace pl
