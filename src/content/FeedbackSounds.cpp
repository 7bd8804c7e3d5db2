/*
 * Turns the synthesiser recipes of the feedback data into audio clips, grouped in a table by sound
 * type. buildSoundTable walks the configured sounds in order and calls synthesise once per recipe,
 * which picks the generator from the recipe's kind.
 */
#include "content/FeedbackSounds.h"

#include "platform/audio/AudioSynth.h"

namespace content {

pl::AudioClipPtr synthesise(const SynthRecipe& r, std::string name) {
    namespace synth = pl::AudioSynth;
    // Each generator takes only the recipe fields it needs: glassCrash ignores seconds, and ding
    // uses nothing but the name. PadLoop has no case of its own, so it and any value outside Kind
    // reach the default.
    switch (r.synth) {
        case SynthRecipe::NoiseBurst: return synth::noiseBurst(std::move(name), r.seconds, r.cutoff, r.seed);
        case SynthRecipe::Thump: return synth::thump(std::move(name), r.startHz, r.endHz, r.seconds, r.seed);
        case SynthRecipe::Whoosh: return synth::whoosh(std::move(name), r.seconds, r.seed);
        case SynthRecipe::GlassCrash: return synth::glassCrash(std::move(name), r.seed);
        case SynthRecipe::WoodCrash: return synth::woodCrash(std::move(name), r.seed);
        case SynthRecipe::Explosion: return synth::explosion(std::move(name), r.seed);
        case SynthRecipe::Ding: return synth::ding(std::move(name));
        case SynthRecipe::TrafficLoop: return synth::trafficLoop(std::move(name), r.seed);
        case SynthRecipe::DiscoLoop: return synth::discoLoop(std::move(name), r.seed);
        case SynthRecipe::GuitarLoop: return synth::guitarLoop(std::move(name), r.seed);
        case SynthRecipe::TrainLoop: return synth::trainLoop(std::move(name), r.seed);
        case SynthRecipe::CrowdLoop: return synth::crowdLoop(std::move(name), r.seed);
        default: return synth::padLoop(std::move(name));
    }
}

std::vector<SoundClass> buildSoundTable(const std::vector<FeedbackSound>& sounds) {
    std::vector<SoundClass> table;
    table.reserve(sounds.size());
    for (const FeedbackSound& s : sounds) {
        SoundClass entry;
        entry.Type = s.Type;
        // Clips are numbered from 1 within their sound, so a type with two recipes gets names
        // ending in "-1" and "-2". Sounds that share a Type stay separate entries, and their clip
        // names repeat.
        for (size_t i = 0; i < s.clip.size(); ++i)
            entry.clip.push_back(synthesise(s.clip[i], std::string(NameOf(s.Type)) + "-" + std::to_string(i + 1)));
        table.push_back(std::move(entry));
    }
    return table;
}

}  // namespace content
