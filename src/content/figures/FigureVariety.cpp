/*
 * Turns a level's name and a character's index into a seed, and a seed into a complete figure
 * style. Nothing is stored between calls: mix() hashes the seed with a number that stands for the
 * choice, and pick() uses the result to index a fixed table. Since no choice depends on how many
 * were made before it, one can be added under a new number without disturbing the others.
 */
#include "content/figures/FigureVariety.h"

#include <array>

namespace content {
namespace {

/// A well-mixed 32-bit value of the seed and what is being chosen (a murmur3 finaliser).
uint32_t mix(uint32_t seed, uint32_t what) {
    // The multiplier is odd, so different values of `what` stay different in 32 bits, and the
    // steps below keep them apart for one seed.
    uint32_t h = seed ^ (what * 0x9e3779b9u);
    h ^= h >> 16;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    h *= 0xc2b2ae35u;
    h ^= h >> 16;
    return h;
}

// The remainder picks the entry: a hash of 13 over six builds gives index 1. Entries that are
// repeated in a table are drawn more often. Changing a table's length or order changes what
// existing seeds look like.
template <class T, size_t N>
const T& pick(const std::array<T, N>& choices, uint32_t seed, uint32_t what) {
    return choices[mix(seed, what) % N];
}

constexpr glm::vec4 rgb(float r, float g, float b) { return {r, g, b, 1}; }

// Standard twice: most people are.
constexpr std::array<FigureBuild, 6> kBuilds{{
    {},
    {},
    {1.12f, 1.08f, 0.95f, 1, 0.97f},  // tall
    {0.84f, 0.9f, 1, 1, 1.06f},       // short
    {1, 1.02f, 1.18f, 1.1f, 1},       // broad
    {0.94f, 0.98f, 1.04f, 1.38f, 1},  // round
}};
constexpr std::array<glm::vec4, 6> kSkins{{rgb(0.98f, 0.8f, 0.66f), rgb(0.95f, 0.72f, 0.56f), rgb(0.84f, 0.6f, 0.42f),
                                           rgb(0.66f, 0.45f, 0.3f), rgb(0.47f, 0.31f, 0.2f), rgb(1, 0.86f, 0.74f)}};
constexpr std::array<glm::vec4, 5> kHairColors{{rgb(0.1f, 0.08f, 0.07f), rgb(0.35f, 0.2f, 0.1f),
                                                rgb(0.9f, 0.72f, 0.35f), rgb(0.75f, 0.3f, 0.12f),
                                                rgb(0.7f, 0.7f, 0.72f)}};
constexpr std::array<glm::vec4, 8> kShirts{{rgb(0.95f, 0.3f, 0.3f), rgb(0.25f, 0.55f, 0.95f), rgb(0.3f, 0.8f, 0.45f),
                                            rgb(0.98f, 0.78f, 0.2f), rgb(0.65f, 0.4f, 0.9f), rgb(1, 0.55f, 0.2f),
                                            rgb(0.2f, 0.8f, 0.8f), rgb(0.95f, 0.95f, 0.92f)}};
constexpr std::array<glm::vec4, 5> kPants{{rgb(0.2f, 0.24f, 0.4f), rgb(0.15f, 0.15f, 0.18f), rgb(0.5f, 0.38f, 0.25f),
                                           rgb(0.3f, 0.45f, 0.7f), rgb(0.55f, 0.55f, 0.5f)}};
constexpr std::array<glm::vec4, 4> kShoes{{rgb(0.16f, 0.11f, 0.08f), rgb(0.95f, 0.95f, 0.95f), rgb(0.1f, 0.1f, 0.12f),
                                           rgb(0.8f, 0.2f, 0.2f)}};
constexpr std::array<glm::vec4, 4> kAccessories{{rgb(0.9f, 0.2f, 0.2f), rgb(0.15f, 0.3f, 0.8f), rgb(0.1f, 0.1f, 0.1f),
                                                 rgb(0.95f, 0.8f, 0.2f)}};
constexpr std::array<HeadShape, 3> kHeads{HeadShape::Round, HeadShape::Long, HeadShape::Wide};
// Crop is listed twice, so it gets about two draws in seven.
constexpr std::array<HairStyle, 7> kHair{HairStyle::Bald, HairStyle::Crop, HairStyle::Crop, HairStyle::Mohawk,
                                         HairStyle::Bob,  HairStyle::Bun,  HairStyle::Afro};
constexpr std::array<Sleeves, 2> kSleeves{Sleeves::Short, Sleeves::Long};
constexpr std::array<Legwear, 4> kLegwear{Legwear::Trousers, Legwear::Trousers, Legwear::Shorts, Legwear::Skirt};
constexpr std::array<Accessory, 5> kAccessoryKinds{Accessory::None, Accessory::None, Accessory::None, Accessory::Cap,
                                                   Accessory::Glasses};

}  // namespace

uint32_t figureSeed(std::string_view level, size_t index) {
    uint32_t h = 2166136261u;  // FNV-1a over the name
    // The cast makes the hash the same whether char is signed or not, which matters for names with
    // bytes above 127.
    for (char c : level) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    // Adding 1 lets index 0 change the hash too, as a zero would drop out of mix().
    return mix(h, static_cast<uint32_t>(index) + 1);
}

FigureStyle pickFigureStyle(uint32_t seed) {
    FigureStyle s;
    // Each choice has its own number. If hair colour and trousers shared one, their tables of five
    // would give the same index, and the two would always come paired.
    s.build = pick(kBuilds, seed, 1);
    s.headShape = pick(kHeads, seed, 2);
    s.hair = pick(kHair, seed, 3);
    s.sleeves = pick(kSleeves, seed, 4);
    s.legwear = pick(kLegwear, seed, 5);
    s.accessory = pick(kAccessoryKinds, seed, 6);
    // A cap over a tall hairdo would float.
    if (s.accessory == Accessory::Cap && (s.hair == HairStyle::Afro || s.hair == HairStyle::Mohawk))
        s.hair = HairStyle::Crop;
    FigureColors& c = s.colors;
    c.skin = pick(kSkins, seed, 7);
    // Needs the skin chosen above. The first skin, 0.98, 0.8, 0.66, gives a darker socket of about
    // 0.86, 0.64, 0.53, and the last factor keeps its alpha.
    c.eyeSocket = c.skin * glm::vec4(0.88f, 0.8f, 0.8f, 1);
    c.hair = pick(kHairColors, seed, 8);
    c.shirt = pick(kShirts, seed, 9);
    c.pants = pick(kPants, seed, 10);
    c.shoes = pick(kShoes, seed, 11);
    c.accessory = pick(kAccessories, seed, 12);
    return s;
}

}  // namespace content
