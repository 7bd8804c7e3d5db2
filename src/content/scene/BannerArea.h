#pragma once
// The strip at the bottom of the screen that the game's banner takes when it shows: kept clear of the
// action whether or not a banner is up.

namespace content {

/// The bottom banner's height in screen pixels: its anchored adaptive height across the full width, in dp
/// at the profile's density.
float bottomBannerHeightPx();

}  // namespace content
