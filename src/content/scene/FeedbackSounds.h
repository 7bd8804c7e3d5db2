#pragma once
// Turns the sound table's recipes into clips with the synthesiser.
#include <string>
#include <vector>

#include "content/data/FeedbackConfig.h"
#include "game/feedback/SoundClass.h"

namespace content {

pl::AudioClipPtr synthesise(const SynthRecipe& recipe, std::string name);
/// The table of the sound manager: clips named "<Type>-<n>", n from 1, synthesised on a worker thread
/// (the first punch's sounds first); each plays at once and sounds once made.
std::vector<SoundClass> buildSoundTable(const std::vector<FeedbackSound>& sounds);

}  // namespace content
