/*
 * Synthesises the clips of the sound table. buildSoundTable flattens the table into a list of
 * slots, moves the sounds of the first punch to the front, orders the clips in that sequence and
 * files each one back under its entry and variant. synthesise is the worker's part: it maps one
 * recipe to its generator.
 */
#include "content/scene/FeedbackSounds.h"

#include <algorithm>

#include "platform/audio/AudioSynth.h"
#include "platform/audio/ClipMaker.h"

namespace content {
namespace {

// Made first, so the first punch sounds on time; loops for the level's background follow.
constexpr SoundType kFirstPunch[] = {SoundType::GroundHit, SoundType::Hit, SoundType::LastHit};

bool heardOnFirstPunch(SoundType type) {
    return std::find(std::begin(kFirstPunch), std::end(kFirstPunch), type) != std::end(kFirstPunch);
}

}  // namespace

pl::AudioClipPtr synthesise(const SynthRecipe& r, std::string name) {
    namespace synth = pl::AudioSynth;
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
        // Every recipe kind without a case of its own becomes a pad loop, which takes no seed.
        default: return synth::padLoop(std::move(name));
    }
}

std::vector<SoundClass> buildSoundTable(const std::vector<FeedbackSound>& sounds) {
    struct Slot {
        size_t entry, variant;
    };
    std::vector<Slot> slots;
    for (size_t e = 0; e < sounds.size(); ++e)
        for (size_t v = 0; v < sounds[e].clip.size(); ++v) slots.push_back({e, v});
    // Stable, so table order is kept inside both groups. If entry 0 is of another type with two
    // clips and entry 1 is a Hit with one, the slots (0,0) (0,1) (1,0) become (1,0) (0,0) (0,1).
    std::stable_partition(slots.begin(), slots.end(),
                          [&](const Slot& s) { return heardOnFirstPunch(sounds[s.entry].Type); });

    std::vector<pl::ClipOrder> orders;
    orders.reserve(slots.size());
    for (const Slot& s : slots) {
        std::string name = std::string(NameOf(sounds[s.entry].Type)) + "-" + std::to_string(s.variant + 1);
        // The job runs on another thread, so it owns copies of the recipe and name and touches
        // nothing of sounds.
        orders.push_back({name, [recipe = sounds[s.entry].clip[s.variant], name] { return synthesise(recipe, name); }});
    }
    const std::vector<pl::AudioClipPtr> clips = pl::makeClipsInBackground(std::move(orders));

    std::vector<SoundClass> table(sounds.size());
    // An entry without clips still gets its row, so table[e] matches sounds[e].
    for (size_t e = 0; e < sounds.size(); ++e) {
        table[e].Type = sounds[e].Type;
        table[e].clip.resize(sounds[e].clip.size());
    }
    // clips[k] belongs to slots[k]; in the example above clips[0] lands in table[1].clip[0].
    for (size_t k = 0; k < slots.size(); ++k) table[slots[k].entry].clip[slots[k].variant] = clips[k];
    return table;
}

}  // namespace content
