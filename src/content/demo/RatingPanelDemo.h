#pragma once
// The developer scene "rating": the star panel open over a plain backdrop, with the store review behind
// it as the game has them.
namespace content {

/// Needs the rating prompts' resource registered (registerMonetizationContent).
void buildRatingPanelDemo();

}  // namespace content
