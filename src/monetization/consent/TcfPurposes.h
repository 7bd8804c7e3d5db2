/*
 * Holds a compile-time table of readable texts, one per purpose, matched to the consent string by
 * position.
 */
#pragma once
// The IAB TCF v2.2 purposes, 1 to 11, as IABTCF_PurposeConsents lists them (one '1' or '0' each).
#include <array>

// Index i holds purpose i + 1: entry 0 is purpose 1 and entry 10 is purpose 11, so the order must
// stay.
inline constexpr std::array<const char*, 11> kTcfPurposes = {
    "Store and/or access information on a device",
    "Use limited data to select advertising",
    "Create profiles for personalised advertising",
    "Use profiles to select personalised advertising",
    "Create profiles to personalise content",
    "Use profiles to select personalised content",
    "Measure advertising performance",
    "Measure content performance",
    "Understand audiences through statistics or combinations of data from different sources",
    "Develop and improve services",
    "Use limited data to select content",
};
