#pragma once
// The rating prompts' resource: the store review (AppRating, with the store page) and the star panel
// (FakeRating on a canvas of its own), each a root object kept across scene loads.
#include "content/data/RatingPromptsSettings.h"
#include "content/data/StorePage.h"

namespace content {

constexpr const char* kRatingPromptsResource = "Prefabs/RatingPrompts";

/// Registers the resource; an instance returns the star panel's canvas with the panel hidden.
void registerRatingPrompts(const RatingPromptsSettings& settings, const StorePage& store);

}  // namespace content
