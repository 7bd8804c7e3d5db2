#pragma once
// The advertising objects of a scene: the ads manager (one per process, surviving scene loads) with its
// two network adapters, consent controller and connectivity watch, the remote ad switches and the
// interstitial delay table.
#include "content/data/AdsSceneSettings.h"

namespace content {

/// Builds them into the active scene; a later build finds the first manager alive and removes its own.
void buildAdsObjects(const AdsSceneSettings& settings);

}  // namespace content
