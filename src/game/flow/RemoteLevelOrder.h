#pragma once
// Reads the level order when the game scene starts: the remote value, else the copy served in an earlier
// launch, else the default order for the number of templates, and parses it into TextIntoNumbers.
#include <string>
#include <string_view>
#include <vector>

#include "game/flow/LevelOrder.h"
#include "platform/core/Component.h"

class LevelManager;

class RemoteLevelOrder : public pl::Component {
public:
    /// Set in the scene; only its template count is read.
    pl::Ref<LevelManager> levelManager;

    /// The current level order record.
    static inline LevelOrder Level_Order;
    /// The JSON text last served for the level order.
    static inline std::string DownloadedJson;
    /// The pieces of Level_Order.order after the last split.
    static inline std::vector<std::string> splitNumbers;
    /// The level order list: entry i is the template index of list position i. Empty until the first fetch.
    static inline std::vector<int> TextIntoNumbers;

    static constexpr const char* kLevelOrderKey = "lvl_order_test";

    /// Fills Level_Order and TextIntoNumbers. A served order that is not a LevelOrder object, is empty or
    /// lists an index outside 0 .. DefaultLvlCount-1 is replaced by the default order, with one log line.
    static void FetchLevelsFromRemote(std::string_view key, int DefaultLvlCount);
    /// Splits Level_Order.order at every "," (empty pieces kept); a piece that is not a 32-bit decimal
    /// integer gives 0.
    static void IntegerNumbers();

    void Awake() override;

private:
    static bool usable(const LevelOrder& served, int templateCount);
    static void ResetToStart();
    static const bool kResetRegistered;
};
