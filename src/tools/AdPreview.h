#pragma once
// The developer scene "adpreview": a banner at an AdMob position code, an MREC in the centre and the
// interstitial's creative in the space left, each drawn as the simulated phone screen draws them.
namespace pl {
class Scene;
}

namespace content {

/// bannerPosition: an AdMob position code (0 top … 6 centre); unknown codes put it at the bottom.
void buildAdPreview(pl::Scene& scene, int bannerPosition);

}  // namespace content
