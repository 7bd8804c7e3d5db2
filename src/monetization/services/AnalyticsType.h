#pragma once
// The name of a custom analytics event.

enum class AnalyticsType { Extras, GameData, Monetization };

/// "Extras", "GameData" or "Monetization"; "" for a value outside the enumeration.
const char* NameOf(AnalyticsType type);
